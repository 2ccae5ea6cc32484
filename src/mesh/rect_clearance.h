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

}  // namespace qlr
