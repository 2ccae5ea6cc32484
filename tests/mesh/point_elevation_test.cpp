/*
 * Checks how a point's elevation is drawn from a triangle's three vertices. Versions 8 and 9 take
 * the plane through them. Versions 10 and 11 use the plane only when all three elevations are
 * known; a point on an edge with both ends known takes its value from that edge, and any other
 * point gives the raster marker. Results are rounded to the nearest metre with halves to even, the
 * point's place comes back unchanged, and the on-edge test and the edge interpolation are also
 * checked on their own.
 */
#include "mesh/point_elevation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "project/numbers.h"
#include "project/settings.h"

namespace qlr {
namespace {

constexpr double Raster = ElevationFromRaster;

TEST(ElevationRuleForVersion, VersionsTenAndElevenUseTheRaster) {
  EXPECT_EQ(ElevationRuleForVersion(Version8), ElevationRule::Plane);
  EXPECT_EQ(ElevationRuleForVersion(Version9), ElevationRule::Plane);
  EXPECT_EQ(ElevationRuleForVersion(Version10), ElevationRule::RasterAware);
  EXPECT_EQ(ElevationRuleForVersion(Version11), ElevationRule::RasterAware);
}

struct ElevationCase {
  const char* what;
  int version;  // cmboVersion index
  double x1, y1, z1, x2, y2, z2, x3, y3, z3;
  double px, py;
  double expected;
};

TEST(InterpolatePointElevation, PlaneAndRasterRules) {
  // In the centroid case z = 100 + 100x + 200y, so (1/3, 1/3) gives 200. The collinear triangle,
  // and the one flattened by treating near-zero coordinates as zero, have no plane and give 0. In
  // version 9 the raster marker enters the plane like any other elevation.
  const ElevationCase cases[] = {
      // X-Plane 8 and 9: the plane through the three vertices.
      {"centroid", Version9, 0, 0, 100, 1, 0, 200, 0, 1, 300, 1.0 / 3, 1.0 / 3, 200},
      {"collinear triangle", Version9, 0, 0, 100, 1, 1, 200, 2, 2, 300, 0.5, 0.5, 0},
      {"100.5 rounds to even 100", Version9, 0, 0, 100, 1, 0, 101, 0, 1, 100, 0.5, 0, 100},
      {"101.5 rounds to even 102", Version9, 0, 0, 101, 1, 0, 102, 0, 1, 101, 0.5, 0, 102},
      {"rounds to the nearest metre", Version8, 0, 0, 0, 1, 0, 10, 0, 1, 0, 0.26, 0.3, 3},
      {"raster markers are plain numbers for version 9", Version9, 0, 0, Raster, 1, 0, 0, 0, 1, 0,
       1.0 / 3, 1.0 / 3, -10923},
      {"coordinates within 1e-9 of zero count as zero: the triangle turns flat", Version9, 0, -1e-9,
       100, 1, -1e-9, 200, 0, 5e-10, 300, 0.5, 0, 0},
      // X-Plane 10 and 11.
      {"all known: the plane", Version11, 0, 0, 100, 1, 0, 200, 0, 1, 300, 1.0 / 3, 1.0 / 3, 200},
      {"two known, midpoint of edge 1-2: 100.5 to 100", Version11, 0, 0, 100, 1, 0, 101, 0, 1,
       Raster, 0.5, 0, 100},
      {"two known, inside off every edge", Version11, 0, 0, 100, 1, 0, 101, 0, 1, Raster, 0.25,
       0.25, Raster},
      {"two known, on an edge to the raster vertex", Version11, 0, 0, 100, 1, 0, 101, 0, 1, Raster,
       0, 0.5, Raster},
      {"two known, on edge 1-3", Version11, 0, 0, 10, 1, 0, Raster, 0, 1, 30, 0, 0.25, 15},
      {"two known, edge 3-2 measured from vertex 3", Version10, 0, 0, Raster, 4, 0, 80, 0, 4, 40, 1,
       3, 50},
      {"two known, near the edge within 1e-6", Version11, 0, 0, 100, 1, 0, 200, 0, 1, Raster, 0.5,
       1e-7, 150},
      {"one known, even on its edges", Version11, 0, 0, 100, 1, 0, Raster, 0, 1, Raster, 0.5, 0,
       Raster},
      {"none known", Version11, 0, 0, Raster, 1, 0, Raster, 0, 1, Raster, 0.5, 0, Raster},
  };
  // On edge 1-3 the point lies a quarter of the way from 10 to 30, giving 15. On edge 3-2 it lies
  // a quarter of the way from vertex 3's 40 towards 80, giving 50. A point within 1e-6 of an edge
  // counts as on it.
  for (const ElevationCase& c : cases) {
    const ElevatedPoint p =
        InterpolatePointElevation(c.x1, c.y1, c.z1, c.x2, c.y2, c.z2, c.x3, c.y3, c.z3, c.px, c.py,
                                  ElevationRuleForVersion(c.version));
    // Exact comparison works because every expected elevation is a whole number or the marker
    // itself.
    EXPECT_EQ(p.z, c.expected) << c.what;
    EXPECT_EQ(p.x, c.px) << c.what;
    EXPECT_EQ(p.y, c.py) << c.what;
  }
}

TEST(InterpolatePointElevation, AVertexElevationThatIsNotANumberCountsAsZero) {
  // The NaN vertex counts as zero, so the plane through 0, 100 and 100 gives 0 at that vertex.
  const ElevatedPoint p = InterpolatePointElevation(0, 0, std::nan(""), 1, 0, 100, 0, 1, 100, 0, 0,
                                                    ElevationRule::Plane);
  EXPECT_EQ(p.z, 0);
}

TEST(InterpolatePointElevation, ZeroLengthKnownEdgeGivesItsFirstEndsElevation) {
  // Vertices 1 and 2 share their place; every point counts as on that edge.
  const ElevatedPoint p = InterpolatePointElevation(0, 0, 120, 0, 0, 180, 1, 1, Raster, 0.5, 0.5,
                                                    ElevationRule::RasterAware);
  EXPECT_EQ(p.z, 120);
}

struct OnEdgeCase {
  const char* what;
  double px, py;
  bool expected;
};

TEST(PointOnEdge, CrossProductWithinOneMillionthAndBetweenTheEnds) {
  // The edge runs from (0,0) to (1,0), so the cross product equals py: 1e-6 is inside the
  // tolerance and 2e-6 is outside. Points on the line past either end fail.
  const OnEdgeCase cases[] = {
      {"midpoint", 0.5, 0, true},
      {"first end", 0, 0, true},
      {"second end", 1, 0, true},
      {"cross product 1e-7", 0.5, 1e-7, true},
      {"cross product 1e-6", 0.5, 1e-6, true},
      {"cross product 2e-6", 0.5, 2e-6, false},
      {"on the line before the first end", -0.5, 0, false},
      {"on the line beyond the second end", 1.5, 0, false},
  };
  for (const OnEdgeCase& c : cases) {
    EXPECT_EQ(PointOnEdge(0, 0, 1, 0, c.px, c.py), c.expected) << c.what;
  }
}

TEST(PointOnEdge, EveryPointIsOnAnEdgeOfZeroLength) {
  EXPECT_TRUE(PointOnEdge(1, 1, 1, 1, 1, 1));
  EXPECT_TRUE(PointOnEdge(1, 1, 1, 1, 5, -3));
}

struct AlongEdgeCase {
  const char* what;
  double ax, ay, za, bx, by, zb, px, py;
  double expected;
};

TEST(InterpolateAlongEdge, FractionOfTheWayFromTheFirstEndRoundedHalfToEven) {
  // The point (1,3) lies a quarter of the way from (0,4) to (4,0), so 40 + 0.25 × 40 = 50. Halves
  // round to even, and -0.5 gives -0, which compares equal to 0.
  const AlongEdgeCase cases[] = {
      {"quarter way", 0, 4, 40, 4, 0, 80, 1, 3, 50},
      {"100.5 to 100", 0, 0, 100, 1, 0, 101, 0.5, 0, 100},
      {"101.5 to 102", 0, 0, 101, 1, 0, 102, 0.5, 0, 102},
      {"-0.5 to -0", 0, 0, 0, 1, 0, -1, 0.5, 0, 0},
      {"first end", 0, 0, 7.25, 2, 0, 9, 0, 0, 7},
      {"second end", 0, 0, 7.25, 2, 0, 9, 2, 0, 9},
      {"zero length: the first end's elevation", 1, 1, 100.4, 1, 1, 200, 1, 1, 100},
      {"zero length, point elsewhere: still the first end", 1, 1, 100.6, 1, 1, 200, 3, 3, 101},
  };
  for (const AlongEdgeCase& c : cases) {
    const double z = InterpolateAlongEdge(c.ax, c.ay, c.za, c.bx, c.by, c.zb, c.px, c.py);
    // The finiteness check catches a zero-length edge giving a non-number instead of its first
    // end's elevation.
    EXPECT_TRUE(std::isfinite(z)) << c.what;
    EXPECT_EQ(z, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace qlr
