#pragma once
// The elevation of a new point that cutting a terrain triangle creates inside it.

namespace qlr {

// How a new point's elevation is found. X-Plane 8 and 9 tiles give every vertex an elevation,
// so the triangle's plane serves. X-Plane 10 and 11 tiles mark some vertices with
// ElevationFromRaster; a new point keeps that marker wherever its elevation cannot be derived
// from vertices of known elevation, so it too is looked up in the raster later.
enum class ElevationRule {
  Plane,        // X-Plane 8 and 9
  RasterAware,  // X-Plane 10 and 11
};

// The rule for the X-Plane version setting (the item index of cmboVersion).
ElevationRule ElevationRuleForVersion(int cmboVersion);

struct ElevatedPoint {
  double x = 0;
  double y = 0;
  double z = 0;
  bool operator==(const ElevatedPoint&) const = default;
};

// The new point (px, py) with its elevation over the triangle (x1, y1, z1), (x2, y2, z2),
// (x3, y3, z3). Vertex values within Epsilon of zero (or not numbers) count as zero.
// Plane rule: the triangle's plane at the point, rounded to a whole metre (halves to even);
// 0 for a degenerate triangle (|determinant| <= Epsilon).
// Raster-aware rule: with all three vertices known, the plane value; with exactly two known,
// the interpolation along the first known edge that the point lies on (1-2, 1-3, 3-2);
// otherwise ElevationFromRaster.
ElevatedPoint InterpolatePointElevation(double x1, double y1, double z1, double x2, double y2,
                                        double z2, double x3, double y3, double z3, double px,
                                        double py, ElevationRule rule);

// True when (px, py) lies on the edge a-b: its cross product with the edge is at most 1e-6
// square degrees and its projection falls between the ends. Every point counts as on an edge
// of zero length.
bool PointOnEdge(double ax, double ay, double bx, double by, double px, double py);

// The elevation at (px, py) measured along the edge a-b from a: the fraction
// g = |p - a| / |b - a| of the way from za to zb, rounded to a whole metre (halves to even).
// An edge of zero length gives za, rounded the same way.
double InterpolateAlongEdge(double ax, double ay, double za, double bx, double by, double zb,
                            double px, double py);

}  // namespace qlr
