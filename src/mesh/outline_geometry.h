#pragma once
// Plane geometry with a tolerance, for splitting the outside part of an area-border triangle
// into triangles. The clip computes some places twice (a corner that lies on an edge, a vertex
// on a side, a crossing next to a vertex), and the two results may differ in their last bits;
// places closer than SamePlaceTolerance count as one. The tolerance lies far below the
// nine-decimal resolution of the written tile (1e-9 degrees), and far above the rounding of
// the crossing computations at longitudes up to 180 degrees (about 1e-13).
//
// Only the four basic operations and the square root are used, which IEEE arithmetic rounds
// alike everywhere: the i386 and the x86-64 program decide every case the same way.

#include <cmath>

#include "mesh/point_list.h"

namespace qlr {

inline constexpr double SamePlaceTolerance = 1e-11;  // degrees

struct PlanePoint {
  double x = 0, y = 0;
};

inline PlanePoint PlaceOf(const MeshPoint& p) { return {p[RowLon], p[RowLat]}; }

inline double Distance(const PlanePoint& a, const PlanePoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

inline bool IsSamePlace(const PlanePoint& a, const PlanePoint& b) {
  return std::fabs(a.x - b.x) <= SamePlaceTolerance && std::fabs(a.y - b.y) <= SamePlaceTolerance;
}

// Twice the signed area of the triangle a, b, c: negative when it turns clockwise (seen from
// above, north up).
inline double DoubledSignedArea(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// Distance of p from the line through a and b, positive on its left (seen from a towards b),
// negative on its right. Zero when a and b are one place.
inline double SignedDistance(const PlanePoint& a, const PlanePoint& b, const PlanePoint& p) {
  const double length = Distance(a, b);
  return length == 0 ? 0 : DoubledSignedArea(a, b, p) / length;
}

// True when the triangle a, b, c turns clockwise with b farther than the tolerance from the
// line through a and c: a triangle with area that rounding cannot turn over.
inline bool IsClockwiseTriangle(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c) {
  return !IsSamePlace(a, c) && SignedDistance(a, c, b) > SamePlaceTolerance;
}

}  // namespace qlr
