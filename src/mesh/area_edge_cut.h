#pragma once
// Makes the part outside the scenery area of every area-border triangle (BadEdgeTris) as one
// entry of GoodEdgeTris: the triangle is cut against the area (its part inside reaches the
// images through BadTris and the multi-image cut), and the outside part is split into clockwise
// triangles that cover exactly the triangle less the area, whatever its shape: vertices on the
// area's border, an area narrower than the triangle, an area wholly inside it.
//
// The table of area_edge_cases.h splits the typical shapes into at most four triangles; its
// triangles are kept, in its slot order, wherever they cover the outside part exactly
// (outside_cover_check.h). Elsewhere (a vertex on the border, two or more area corners in the
// triangle, a shape the table does not list) the outside part is split along its outlines
// (outside_region.h), through the clip's own points only.
//
// GoodEdgeTris holds exactly one entry per BadEdgeTris triangle, in the same order: the writer
// of the new DSF pairs them by position. An entry is twelve slots, three per triangle, or more
// when its part needs more than four triangles (seven where the area lies inside the triangle);
// the used slots are always its leading triples and hold all seven rows as 9-decimal texts
// (S and T 0); a free slot holds "-9999" in every row. A triangle with nothing outside the
// area, and a triangle without area (zero_area_triangle.h), give an entry of free slots only. A
// piece with two corners written at one place covers nothing and is left out
// (CornersShareAPlace).
//
// With no border triangle the step does nothing at all: no message, progress or dump. In debug
// output mode it writes "dbg_goodedgetris<tile>.txt": one line per used slot, rows 0 to 4.

#include <array>

#include "mesh/area_rect.h"
#include "mesh/outside_triangles.h"
#include "mesh/point_elevation.h"
#include "mesh/triangle_clip.h"
#include "project/text_tables.h"

namespace qlr {

struct Generation;
class RunContext;

void CorrectAreaEdgeTriangles(Generation& gen, RunContext& ctx);

// The triangles of the outside part of the triangle v, clockwise, their points as the outside
// clip made them (new points take their elevation by `rule`, and the first point's normal).
OutsideTriangles AreaEdgeTriangles(const std::array<TriangleVertex, 3>& v, const AreaRect& area,
                                   ElevationRule rule);

// The entry of one border triangle: the triangles above, written to its leading slots.
EdgePartColumns AreaEdgePart(const TriangleColumns& triangle, const AreaRect& area,
                             ElevationRule rule);

}  // namespace qlr
