#pragma once
// The part of an area-border triangle that lies outside the scenery area, as the closed
// outlines that bound it, drawn through the points of the outside clip only.
//
// The triangle T less the area R is T less the convex polygon I, the part of T in R. Its boundary runs
// along T's edges where they lie outside R and along R's sides where they lie inside T. Walking
// T's boundary clockwise and turning onto R's boundary (counterclockwise, so that the outside
// part stays on the right) wherever T's boundary enters R gives one outline per piece of the
// outside part, each clockwise; pieces that touch at a single point (a vertex on an area corner
// whose two edges pass the area on either side) come out as two outlines. When R lies inside T
// without touching its edges, the outline of T and the hole R are joined by a bridge from a
// vertex of T to the nearest corner of R, which makes one outline that visits both ends twice.
//
// Every point on an outline is a point of the clip (a vertex outside or on the border, a
// crossing of an edge with a side, an area corner in the triangle), and every clip point that
// lies on the boundary of the outside part is on an outline: neighbouring triangles share the
// edges, so a piece that spanned one of these points, or a point anywhere else on an edge,
// would leave a crack.

#include <array>
#include <cstddef>
#include <vector>

#include "mesh/area_rect.h"
#include "mesh/point_list.h"
#include "mesh/triangle_clip.h"

namespace qlr {

struct OutsideRegion {
  // False when the clip's points did not close into outlines (rounding that no tolerance
  // settles); the outlines are then empty and mean nothing.
  bool built = false;
  // The clip's points, each place once: of points closer than the tolerance the first stays,
  // as the clip keeps the first of two equal points.
  PointList points;
  // Clockwise outlines, as indices into points; an index may come twice in one outline where
  // the outline touches itself.
  std::vector<std::vector<std::size_t>> outlines;
  double outsideArea = 0;  // of the triangle less its part in the area
  // How far areas of parts of this triangle may stray by rounding: a billionth of the
  // triangle's area, or for a sliver the rounding of its coordinates along its perimeter.
  double areaTolerance = 0;
};

// The outside part of the triangle v[0], v[1], v[2] (zone codes `codes` against `area`), whose
// outside clip gave `outside` (ClipTriangleToRect with the Outside part).
OutsideRegion FindOutsideRegion(const PointList& outside, const std::array<TriangleVertex, 3>& v,
                                const std::array<int, 3>& codes, const AreaRect& area);

}  // namespace qlr
