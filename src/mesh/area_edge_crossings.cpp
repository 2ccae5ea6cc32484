/*
 * Finds which sides of the area rectangle the triangle's edges cross, and which edges cross any
 * side. Every one of the three edges is tested against every one of the four sides with
 * SegmentIntersection, and both flags are set on each hit.
 */
#include "mesh/area_edge_crossings.h"

#include <array>
#include <cstddef>

#include "mesh/rect_sides.h"
#include "mesh/segment_intersection.h"

namespace qlr {

AreaEdgeCrossings FindAreaEdgeCrossings(const TriangleVertex& v1, const TriangleVertex& v2,
                                        const TriangleVertex& v3, const AreaRect& area) {
  // The edges are 1-2, 1-3 and 2-3, in that order.
  const std::array<std::array<const TriangleVertex*, 2>, 3> edges = {
      {{&v1, &v2}, {&v1, &v3}, {&v2, &v3}}};
  const std::array<LineSegment, 4> sides = RectSides(area.west, area.east, area.south, area.north);
  std::array<bool, 3> edgeCrossed{};
  std::array<bool, 4> sideCrossed{};  // west, east, south, north
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const TriangleVertex& from = *edges[e][0];
    const TriangleVertex& to = *edges[e][1];
    for (std::size_t s = 0; s < sides.size(); ++s) {
      const LineSegment& side = sides[s];
      if (SegmentIntersection(from.x, from.y, to.x, to.y, side.x1, side.y1, side.x2, side.y2)
              .Found()) {
        // One edge can mark several sides, and one side can be marked by several edges.
        edgeCrossed[e] = true;
        sideCrossed[s] = true;
      }
    }
  }
  // The east side is tested but not returned. The values fill AreaEdgeCrossings in the order west,
  // south, north, then edges 1-2, 1-3 and 2-3.
  return {sideCrossed[0], sideCrossed[2], sideCrossed[3],
          edgeCrossed[0], edgeCrossed[1], edgeCrossed[2]};
}

}  // namespace qlr
