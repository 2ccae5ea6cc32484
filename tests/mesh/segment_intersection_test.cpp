/*
 * Checks SegmentIntersection. A point comes back only when two segments cross strictly inside
 * both; ends that touch, shared ends, collinear overlap, parallel lines and crossings beyond a
 * segment all give NoValue in x and y. Coordinates within 1e-9 of zero are snapped to 0, NaN
 * counts as 0, and nearly parallel pairs are rejected by the size of den.
 */
#include "mesh/segment_intersection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qlr {
namespace {

struct SegmentCase {
  const char* what;
  double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
  bool crosses;
  double x, y;  // the expected point when they cross
};

TEST(SegmentIntersection, FindsOnlyCrossingsStrictlyInsideBothSegments) {
  // An end at 5e-10 or 1e-9 snaps to 0, so the first segment only ends on the second and does not
  // cross it; an end at 2e-9 is kept and reaches past x = 0.
  const SegmentCase cases[] = {
      {"crossing at the midpoints", 0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
      {"crossing off the midpoints", 0, 0, 4, 0, 1, -1, 1, 3, true, 1, 0},
      {"first ends on the second", 0, 0, 1, 1, 0, 2, 2, 0, false, 0, 0},
      {"second ends on the first", 0, 0, 2, 2, 1, 1, 2, 0, false, 0, 0},
      {"sharing an end point", 0, 0, 1, 1, 1, 1, 2, 0, false, 0, 0},
      {"collinear and overlapping", 0, 0, 2, 0, 1, 0, 3, 0, false, 0, 0},
      {"parallel", 0, 0, 1, 0, 0, 1, 1, 1, false, 0, 0},
      {"lines cross beyond the first segment", 0, 0, 1, 1, 3, 0, 0, 3, false, 0, 0},
      {"lines cross beyond the second segment", 0, 0, 4, 4, 0, 2, 0.5, 1.5, false, 0, 0},
      {"an end at 5e-10 is at 0: no longer reaches across", -1, 0, 5e-10, 0, 0, -1, 0, 1, false, 0,
       0},
      {"an end at exactly 1e-9 is at 0 as well", -1, 0, 1e-9, 0, 0, -1, 0, 1, false, 0, 0},
      {"an end at 2e-9 reaches across", -1, 0, 2e-9, 0, 0, -1, 0, 1, true, 0, 0},
      {"the returned point uses the snapped coordinate", 5e-10, -1, 5e-10, 1, -1, 0, 1, 0, true, 0,
       0},
      // 2^-42 and 2^-41 are exact offsets from 1: den = -2000 * 2^-41 (9.1e-10) or 2^-40.
      {"nearly parallel: |den| below 1e-9", -1000, 1, 1000, 1, -1000, 1 + 0x1p-42, 1000,
       1 - 0x1p-42, false, 0, 0},
      {"nearly parallel: |den| above 1e-9", -1000, 1, 1000, 1, -1000, 1 + 0x1p-41, 1000,
       1 - 0x1p-41, true, 0, 1},
  };
  for (const SegmentCase& c : cases) {
    const IntersectArray p =
        SegmentIntersection(c.a1x, c.a1y, c.a2x, c.a2y, c.b1x, c.b1y, c.b2x, c.b2y);
    // Found is checked only when the segments cross; a miss is checked by both coordinates being
    // NoValue.
    if (c.crosses) {
      EXPECT_TRUE(p.Found()) << c.what;
      EXPECT_NEAR(p.x, c.x, 1e-9) << c.what;
      EXPECT_NEAR(p.y, c.y, 1e-9) << c.what;
    } else {
      EXPECT_EQ(p.x, NoValue) << c.what;
      EXPECT_EQ(p.y, NoValue) << c.what;
    }
  }
}

TEST(SegmentIntersection, SnappedCoordinateIsExactlyZeroInTheResult) {
  // The vertical segment at x = 5e-10 snaps to x = 0, so the point must be exactly (0, 0.5) rather
  // than 5e-10 off.
  const IntersectArray p = SegmentIntersection(5e-10, -1, 5e-10, 1, -1, 0.5, 1, 0.5);
  EXPECT_EQ(p.x, 0.0);
  EXPECT_EQ(p.y, 0.5);
}

TEST(SegmentIntersection, NotANumberCountsAsZero) {
  const double nan = std::nan("");
  // The first segment becomes (0, 0) to (2, 2).
  const IntersectArray p = SegmentIntersection(nan, nan, 2, 2, 0, 2, 2, 0);
  // The snapped segment then crosses (0, 2) to (2, 0) where both have their midpoint, at (1, 1).
  EXPECT_EQ(p, (IntersectArray{1, 1}));
}

}  // namespace
}  // namespace qlr
