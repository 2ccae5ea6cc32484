#pragma once
// Triangles without area: three coincident points, or three points on one line. The corner
// test counts every point on such a triangle's line (every point at all, for three coincident
// points) as lying in it, so a cut would take rectangle corners far beyond the triangle for
// part of it: the image cells along the line would fill with flat ground, and the outside part
// of an area-border triangle would take a corner it never reaches. Such a triangle covers
// nothing, so the cuts give it nothing.

#include <cfloat>
#include <cmath>

namespace qlr {

// Far below the shape of any real terrain triangle (a sliver 1 km long would be a millionth of
// a millimetre wide), far above the rounding of the products below.
inline constexpr double ZeroAreaRelativeBound = 64 * DBL_EPSILON;

// True when the triangle's doubled area is zero, or so small against the products it is made
// of that rounding decides its sign: then the corner test's sides are rounding too, and points
// on the line far beyond the triangle can pass it. Coordinates parsed from the same decimal
// line (0.1, 0.2, 0.3 are not exact in binary) are caught this way as well.
inline bool HasZeroArea(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double left = (x2 - x1) * (y3 - y1);
  const double right = (x3 - x1) * (y2 - y1);
  return std::fabs(left - right) <= ZeroAreaRelativeBound * (std::fabs(left) + std::fabs(right));
}

}  // namespace qlr
