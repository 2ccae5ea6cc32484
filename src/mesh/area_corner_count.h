#pragma once
// How many corners of the scenery area lie in an area-border triangle.

#include "mesh/area_rect.h"
#include "mesh/triangle_clip.h"

namespace qlr {

// The corners (south-west, north-west, south-east, north-east) in the triangle by
// PointInTriangle, edges included. A triangle without area (zero_area_triangle.h) holds none:
// the corner test would take every corner on its line.
int AreaCornersInTriangle(const TriangleVertex& v1, const TriangleVertex& v2,
                          const TriangleVertex& v3, const AreaRect& area);

}  // namespace qlr
