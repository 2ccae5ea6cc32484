#pragma once
// When a triangle certainly stays clear of a rectangle. The crossing and clipping tests work in
// doubles, so a triangle whose vertices lie a rounding step beyond a side could still show a
// crossing there; one whose vertices all lie beyond the same side by more than ClearanceMargin
// cannot: no edge crosses a side at a point the tests accept, no vertex is in the closed
// rectangle, and no corner falls in the triangle (unless it has no area: the corner test then
// takes points on its line anywhere, and the cuts leave such triangles out, zero_area_triangle.h). The mesh steps skip such pairs of triangle and
// rectangle without changing any result.

namespace qlr {

// Far wider than any rounding of the crossing tests at the coordinates of the earth, far
// narrower than an image cell or a scenery area.
inline constexpr double ClearanceMargin = 1e-6;

inline bool TriangleClearOfRect(double x1, double y1, double x2, double y2, double x3, double y3,
                                double west, double east, double south, double north) {
  const double lowX = west - ClearanceMargin, highX = east + ClearanceMargin;
  const double lowY = south - ClearanceMargin, highY = north + ClearanceMargin;
  return (x1 < lowX && x2 < lowX && x3 < lowX) || (x1 > highX && x2 > highX && x3 > highX) ||
         (y1 < lowY && y2 < lowY && y3 < lowY) || (y1 > highY && y2 > highY && y3 > highY);
}

// The other way round: a triangle whose vertices all lie more than ClearanceMargin inside every
// side of the rectangle has, for the same reasons, no edge crossing a side at a point the tests
// accept and no corner of the rectangle in it. The image-cell cut meets mostly such triangles
// (an image cell holds hundreds of them) and skips those tests for them.
inline bool TriangleWellInsideRect(double x1, double y1, double x2, double y2, double x3,
                                   double y3, double west, double east, double south,
                                   double north) {
  const double lowX = west + ClearanceMargin, highX = east - ClearanceMargin;
  const double lowY = south + ClearanceMargin, highY = north - ClearanceMargin;
  auto inside = [&](double x, double y) { return x > lowX && x < highX && y > lowY && y < highY; };
  return inside(x1, y1) && inside(x2, y2) && inside(x3, y3);
}

}  // namespace qlr
