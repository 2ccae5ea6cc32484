#pragma once
// Whether given triangles make up exactly the part of an area-border triangle outside the
// scenery area. The table of shapes (area_edge_cases.h) splits the typical shapes well, and
// its triangles are kept where they do; this tells where they do not.

#include "mesh/area_rect.h"
#include "mesh/outside_region.h"
#include "mesh/outside_triangles.h"

namespace qlr {

// True when every triangle turns clockwise with area, has its corners among the points of the
// region's outlines and uses every one of them, overlaps neither another triangle nor the
// area, and the triangles' areas add up to the outside part's area (within the region's
// rounding). Points closer than SamePlaceTolerance count as one.
bool CoversOutsidePartExactly(const OutsideTriangles& parts, const OutsideRegion& region,
                              const AreaRect& area);

}  // namespace qlr
