#include "mesh/triangle_crossing.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "mesh/point_in_triangle.h"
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

// Strictly inside the triangle: on the same side of all three edges, on none of them.
bool StrictlyInTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                        double px, double py) {
  const double d1 = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
  const double d2 = (x3 - x2) * (py - y2) - (y3 - y2) * (px - x2);
  const double d3 = (x1 - x3) * (py - y3) - (y1 - y3) * (px - x3);
  return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

// The error bound of (b - a) x (c - a) worked out in doubles, relative to the sum of the two
// products' magnitudes (the classic filter of robust orientation tests).
constexpr double kTurnErrorBound = (3.0 + 8.0 * DBL_EPSILON) * (DBL_EPSILON / 2);

// Which way a -> b -> c turns: 1 counterclockwise, -1 clockwise, 0 when the three points lie on
// one line or rounding could decide it.
int Turn(double ax, double ay, double bx, double by, double cx, double cy) {
  const double left = (bx - ax) * (cy - ay);
  const double right = (by - ay) * (cx - ax);
  const double det = left - right;
  if (std::fabs(det) <= kTurnErrorBound * (std::fabs(left) + std::fabs(right))) return 0;
  return det > 0 ? 1 : -1;
}

}  // namespace

bool TriangleOverlapsRect(double x1, double y1, double x2, double y2, double x3, double y3,
                          double west, double east, double south, double north) {
  // Two convex shapes share no ground exactly when a line parallel to a side of one of them
  // separates them: a side of the rectangle (its bounding lines) or an edge of the triangle.
  if (std::max({x1, x2, x3}) <= west || std::min({x1, x2, x3}) >= east ||
      std::max({y1, y2, y3}) <= south || std::min({y1, y2, y3}) >= north)
    return false;
  const int turn = Turn(x1, y1, x2, y2, x3, y3);
  if (turn == 0) return false;
  const double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
  const double corners[4][2] = {{west, south}, {west, north}, {east, south}, {east, north}};
  for (int k = 0; k < 3; ++k) {
    const int next = (k + 1) % 3;
    // The edge's line separates them when no corner lies on the triangle's side of it.
    const bool separates = std::none_of(std::begin(corners), std::end(corners), [&](const auto& c) {
      return Turn(xs[k], ys[k], xs[next], ys[next], c[0], c[1]) == turn;
    });
    if (separates) return false;
  }
  return true;
}

bool RectBorderInTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                          double west, double east, double south, double north) {
  if (TriangleCrossesRect(x1, y1, x2, y2, x3, y3, west, east, south, north)) return true;
  const double corners[4][2] = {{west, south}, {west, north}, {east, south}, {east, north}};
  int inClosedTriangle = 0;
  for (const auto& c : corners) {
    if (StrictlyInTriangle(x1, y1, x2, y2, x3, y3, c[0], c[1])) return true;
    if (PointInTriangle(x1, y1, x2, y2, x3, y3, c[0], c[1])) ++inClosedTriangle;
  }
  // Every corner on the triangle's edges: the rectangle still lies in the triangle.
  return inClosedTriangle == 4;
}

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
