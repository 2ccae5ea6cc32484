#pragma once
// The part of an area-border triangle outside the scenery area, split into at most four
// triangles by a fixed table of shapes. A shape is (c, n): c the area corners in the triangle,
// n the points of its outside part (ClipTriangleToRect with the Outside part; the empty result
// counts as one point). The points P0 ... Pn-1 come in the clip's order: outside vertices,
// crossing points, corners. sort(...) orders points clockwise from the easternmost
// (SortPolygonPoints). "I, J larger x first": the one with the larger longitude first, on equal
// longitude the later one in the list.
//
//   c n  typical shape                                  triangles in slot order
//   0 3  one vertex beyond one side                     S = sort(P0..P2): S0 S1 S2
//   0 4  two vertices beyond one side                   S = sort(P0..P3): S0 S1 S2; S0 S2 S3
//   0 6  two vertices beyond two sides, the edge        A = sort(P0, P1), B = sort(P2..P5);
//        between them through the area                  west and north crossed: B3 A0 B0; B1 A1 B2
//                                                       otherwise: B0 A0 B1; B2 A1 B3
//   0 7  three vertices outside, two edges through      Q0 Q1 Q2; R0 R1 R2; R0 R2 R3 (below)
//        the area
//   1 3  an edge passing exactly through a corner       S = sort(P0..P2): S0 S1 S2
//   1 4  one vertex beyond a corner                     I, J = P1, P2 larger x first; K = P3;
//                                                       south crossed: K I P0; K P0 J
//                                                       otherwise: K P0 I; K J P0
//   1 5  two vertices outside around a corner           S = sort(P0..P3), K = P4: the fan
//                                                       (K S0 S1), (K S1 S2), (K S2 S3), (K S3 S0)
//                                                       less those whose S points are P2 and P3,
//                                                       the first three that remain
//   1 6  three vertices outside, one edge cutting off   O the vertex opposite the first crossed
//        a corner                                       edge (1-2, 1-3, 2-3), U, V its ends larger
//                                                       x first (P0, P1, P2 when none is crossed);
//                                                       I, J = P3, P4 larger x first; K = P5;
//                                                       south crossed: K I U; K U O; K O V; K V J
//                                                       otherwise: K U I; K O U; K V O; K J V
//
// (0, 7): the apex X is P0 when edges 1-2 and 1-3 are crossed, P1 when only 1-2 of the two is,
// P2 when 1-2 is not; Y and Z are the other two of P0 ... P2 in order. When only X's two edges
// cross the area, Q = sort(X and the crossing nearer X on each of its edges) and R = sort(Y, Z
// and the two farther crossings). When all three edges cross (a vertex on the border), with
// S = sort(P3..P6): west and north crossed: Q = (X, S1, S2), R = (Y, Z, S0, S3) when X lies at
// most as far north as the area, else Q = (X, S0, S3), R = (Y, Z, S1, S2); otherwise
// Q = (X, S2, S3), R = (Y, Z, S0, S1) when X lies north or south of the area, else
// Q = (X, S0, S1), R = (Y, Z, S2, S3); Q and R then sorted.
//
// Every other shape (two or more corners; no corner with 1, 2, 5 or more than 7 points; one
// corner with 1, 2 or more than 6 points) gives no triangle here. For the typical shapes every
// triangle turns clockwise seen from above, north up, and together they make up the outside
// part; with a vertex on the area's border, or outside vertices beyond opposite sides, they
// often do not. The area-edge cut keeps them only where they do (area_edge_cut.h).

#include <cstddef>

#include "mesh/area_edge_crossings.h"
#include "mesh/area_rect.h"
#include "mesh/outside_triangles.h"
#include "mesh/point_list.h"
#include "mesh/triangle_clip.h"

namespace qlr {

// Whether the table lists the shape (c, n).
bool IsListedAreaEdgeShape(int corners, std::size_t points);

// The triangles of the outside part `outside` of the triangle v1, v2, v3, which holds `corners`
// area corners and whose edges cross the area's sides as `crossings` says.
OutsideTriangles SplitOutsidePart(const PointList& outside, int corners,
                                  const AreaEdgeCrossings& crossings, const TriangleVertex& v1,
                                  const TriangleVertex& v2, const TriangleVertex& v3,
                                  const AreaRect& area);

}  // namespace qlr
