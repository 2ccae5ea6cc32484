#pragma once
// Makes the part outside the scenery area of every area-border triangle (BadEdgeTris) as one
// entry of GoodEdgeTris: the triangle is cut against the area (its part inside reaches the
// images through BadTris and the multi-image cut), and the outside part is split into at most
// four clockwise triangles by the table of area_edge_cases.h.
//
// GoodEdgeTris holds exactly one entry per BadEdgeTris triangle, in the same order: the writer
// of the new DSF pairs them by position. An entry is twelve slots, three per triangle; the used
// slots are always the first one to four triples and hold all seven rows as 9-decimal texts
// (S and T 0); a free slot holds "-9999" in every row. A shape the table does not list, and a
// triangle without area (zero_area_triangle.h), give an entry of free slots only.
//
// With no border triangle the step does nothing at all: no message, progress or dump. In debug
// output mode it writes "dbg_goodedgetris<tile>.txt": one line per used slot, rows 0 to 4.

#include "mesh/area_rect.h"
#include "mesh/point_elevation.h"
#include "project/text_tables.h"

namespace qlr {

struct Generation;
class RunContext;

void CorrectAreaEdgeTriangles(Generation& gen, RunContext& ctx);

// The entry of one border triangle.
EdgePartColumns AreaEdgePart(const TriangleColumns& triangle, const AreaRect& area,
                             ElevationRule rule);

}  // namespace qlr
