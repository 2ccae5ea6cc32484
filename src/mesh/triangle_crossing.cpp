#include "mesh/triangle_crossing.h"

#include <array>

#include "mesh/rect_sides.h"
#include "mesh/segment_intersection.h"
#include "project/numbers.h"

namespace qlr {

namespace {

// A crossing counts unless it is the no-crossing result or lands exactly on a corner.
bool CountsAsCrossing(const IntersectArray& p, double west, double east, double south,
                      double north) {
  return (p.x != west && p.x != east && p.x != NoValue) ||
         (p.y != south && p.y != north && p.y != NoValue);
}

}  // namespace

bool TriangleCrossesRect(double x1, double y1, double x2, double y2, double x3, double y3,
                         double west, double east, double south, double north) {
  const std::array<LineSegment, 3> edges = {{{x1, y1, x2, y2}, {x1, y1, x3, y3}, {x2, y2, x3, y3}}};
  const std::array<LineSegment, 4> sides = RectSides(west, east, south, north);
  for (const LineSegment& e : edges) {
    for (const LineSegment& s : sides) {
      const IntersectArray p = SegmentIntersection(e.x1, e.y1, e.x2, e.y2, s.x1, s.y1, s.x2, s.y2);
      if (CountsAsCrossing(p, west, east, south, north)) return true;
    }
  }
  return false;
}

}  // namespace qlr
