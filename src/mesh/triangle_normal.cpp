/*
 * Turns vertices given in degrees and metres into a local metric frame and takes a triangle's unit
 * normal from two edge vectors; Unit maps a zero-length vector to zero rather than dividing by
 * zero.
 */
#include "mesh/triangle_normal.h"

#include <cmath>
#include <numbers>

namespace qlr {

namespace {

constexpr double kMetresPerDegree = 111120;

Vector3 Minus(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Vector3 Unit(const Vector3& v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (length == 0) return {};
  return {v.x / length, v.y / length, v.z / length};
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

Vector3 LocalMetricPoint(double longitude, double latitude, double elevation, double originLongitude) {
  // At latitude 60 the cosine is 0.5, so one degree east of the origin gives 55560 m of x, while
  // one degree north gives -111120 m of z.
  return {(longitude - originLongitude) * kMetresPerDegree * std::cos(latitude * std::numbers::pi / 180),
          elevation, -latitude * kMetresPerDegree};
}

Vector3 TriangleNormal(const Vector3& p0, const Vector3& p1, const Vector3& p2) {
  return Unit(Cross(Unit(Minus(p2, p0)), Unit(Minus(p1, p0))));
}

}  // namespace qlr
