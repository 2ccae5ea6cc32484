// A triangle that stays clear of a rectangle by the margin is one the crossing test and the clip
// can never find a part of, even for edges nearly parallel to a side and points right at the
// margin: the import and the cut skip such pairs on that promise.

#include "mesh/rect_clearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "mesh/triangle_clip.h"
#include "mesh/triangle_crossing.h"
#include "mesh/zone_code.h"

namespace qlr {
namespace {

TEST(RectClearance, ATriangleClearOfARectangleNeitherCrossesNorLeavesAPartInIt) {
  struct Rect {
    double west, east, south, north;
  };
  const Rect rects[] = {{-89.7, -89.6, 33.3, 33.4}, {0, 0.5, -0.25, 0}, {179.9, 180, -90, -89.9}};
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> side(0, 3);
  int clear = 0;
  for (const Rect& r : rects) {
    for (int i = 0; i < 100000; ++i) {
      // Three points beyond one side, at distances from a hair to a few margins, some along
      // lines almost parallel to the side.
      const int s = side(random);
      double x[3], y[3];
      const double along0 = -0.5 + 2 * unit(random);
      for (int k = 0; k < 3; ++k) {
        const double distance = ClearanceMargin * std::pow(10.0, -1 + 3 * unit(random));
        const double along = (k < 2 && i % 2) ? along0 + 1e-12 * k : -0.5 + 2 * unit(random);
        const double width = r.east - r.west, height = r.north - r.south;
        switch (s) {
          case 0:
            x[k] = r.west - distance;
            y[k] = r.south + along * height;
            break;
          case 1:
            x[k] = r.east + distance;
            y[k] = r.south + along * height;
            break;
          case 2:
            y[k] = r.south - distance;
            x[k] = r.west + along * width;
            break;
          default:
            y[k] = r.north + distance;
            x[k] = r.west + along * width;
            break;
        }
      }
      if (!TriangleClearOfRect(x[0], y[0], x[1], y[1], x[2], y[2], r.west, r.east, r.south,
                               r.north))
        continue;
      ++clear;
      ASSERT_FALSE(TriangleCrossesRect(x[0], y[0], x[1], y[1], x[2], y[2], r.west, r.east, r.south,
                                       r.north));
      const TriangleVertex v[3] = {
          {x[0], y[0], 1, 0, 0}, {x[1], y[1], 2, 0, 0}, {x[2], y[2], 3, 0, 0}};
      int codes[3];
      for (int k = 0; k < 3; ++k)
        codes[k] = PointZone(x[k], y[k], r.west, r.east, r.south, r.north);
      const PointList part =
          ClipTriangleToRect(codes[0], codes[1], codes[2], ClipPart::Inside, v[0], v[1], v[2],
                             r.west, r.east, r.south, r.north, ElevationRule::Plane);
      ASSERT_TRUE(part.IsEmptyResult() || part.size() < 3) << x[0] << " " << y[0];
    }
  }
  EXPECT_GT(clear, 100000);
}

}  // namespace
}  // namespace qlr
