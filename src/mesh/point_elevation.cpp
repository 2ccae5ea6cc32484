#include "mesh/point_elevation.h"

#include <array>
#include <cmath>

#include "mesh/snap_to_zero.h"
#include "project/numbers.h"
#include "project/settings.h"

namespace qlr {

namespace {

// Bound on the cross product of a point with an edge, in square degrees, for the point to count
// as on the edge.
constexpr double OnEdgeTolerance = VertexTolerance;

// Whole metres, halves to the even neighbour (the default rounding mode).
double RoundToWholeMetre(double v) { return std::nearbyint(v); }

struct Vertex {
  double x, y, z;
  bool Known() const { return z != ElevationFromRaster; }
};

double PlaneElevation(const Vertex& v1, const Vertex& v2, const Vertex& v3, double px, double py) {
  const double det =
      v1.x * v2.y - v1.x * v3.y + v2.x * v3.y - v2.x * v1.y + v3.x * v1.y - v3.x * v2.y;
  if (std::isnan(det) || std::fabs(det) <= Epsilon) return 0.0;

  const double a1 = v2.x * v3.y - v3.x * v2.y + (v2.y - v3.y) * px + (v3.x - v2.x) * py;
  const double a2 = v3.x * v1.y - v1.x * v3.y + (v3.y - v1.y) * px + (v1.x - v3.x) * py;
  const double a3 = v1.x * v2.y - v2.x * v1.y + (v1.y - v2.y) * px + (v2.x - v1.x) * py;
  return RoundToWholeMetre((v1.z * a1 + v2.z * a2 + v3.z * a3) / det);
}

// Two known vertices: only a point on an edge between them can be measured from them.
double ElevationOnKnownEdge(const Vertex& v1, const Vertex& v2, const Vertex& v3, double px,
                            double py) {
  const std::array<std::array<const Vertex*, 2>, 3> edges = {{{&v1, &v2}, {&v1, &v3}, {&v3, &v2}}};
  for (const auto& [a, b] : edges) {
    if (a->Known() && b->Known() && PointOnEdge(a->x, a->y, b->x, b->y, px, py)) {
      return InterpolateAlongEdge(a->x, a->y, a->z, b->x, b->y, b->z, px, py);
    }
  }
  return ElevationFromRaster;
}

}  // namespace

ElevationRule ElevationRuleForVersion(int cmboVersion) {
  return cmboVersion == Version10 || cmboVersion == Version11 ? ElevationRule::RasterAware
                                                              : ElevationRule::Plane;
}

ElevatedPoint InterpolatePointElevation(double x1, double y1, double z1, double x2, double y2,
                                        double z2, double x3, double y3, double z3, double px,
                                        double py, ElevationRule rule) {
  const Vertex v1{SnapToZero(x1), SnapToZero(y1), SnapToZero(z1)};
  const Vertex v2{SnapToZero(x2), SnapToZero(y2), SnapToZero(z2)};
  const Vertex v3{SnapToZero(x3), SnapToZero(y3), SnapToZero(z3)};

  if (rule == ElevationRule::Plane) return {px, py, PlaneElevation(v1, v2, v3, px, py)};

  const int known = (v1.Known() ? 1 : 0) + (v2.Known() ? 1 : 0) + (v3.Known() ? 1 : 0);
  if (known == 3) return {px, py, PlaneElevation(v1, v2, v3, px, py)};
  if (known == 2) return {px, py, ElevationOnKnownEdge(v1, v2, v3, px, py)};
  return {px, py, ElevationFromRaster};
}

bool PointOnEdge(double ax, double ay, double bx, double by, double px, double py) {
  const double cross = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
  if (!(std::fabs(cross) <= OnEdgeTolerance)) return false;
  const double dot = (px - ax) * (bx - ax) + (py - ay) * (by - ay);
  const double lengthSquared = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
  return dot >= 0 && dot <= lengthSquared;
}

double InterpolateAlongEdge(double ax, double ay, double za, double bx, double by, double zb,
                            double px, double py) {
  const double edgeLength = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
  // An edge of zero length has no direction to measure along (the fraction below would be
  // 0/0 or infinite): it offers only its first end's elevation.
  if (!(edgeLength > 0)) return RoundToWholeMetre(za);
  const double g = std::sqrt((px - ax) * (px - ax) + (py - ay) * (py - ay)) / edgeLength;
  return RoundToWholeMetre((1 - g) * za + g * zb);
}

}  // namespace qlr
