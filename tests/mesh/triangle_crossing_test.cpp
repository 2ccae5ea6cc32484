#include "mesh/triangle_crossing.h"

#include <gtest/gtest.h>

#include "mesh/water_edge_triangle.h"

namespace qlr {
namespace {

struct CrossingCase {
  const char* what;
  double x1, y1, x2, y2, x3, y3;
  bool crosses;
};

// Each case against the rectangle west 0, east 2, south 0, north 2, with the vertices in the
// given order and in the reverse order, which does not change the answer.
template <std::size_t N, typename Test>
void ExpectInBothOrders(const CrossingCase (&cases)[N], Test test) {
  for (const CrossingCase& c : cases) {
    EXPECT_EQ(test(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 0, 2, 0, 2), c.crosses) << c.what;
    EXPECT_EQ(test(c.x3, c.y3, c.x2, c.y2, c.x1, c.y1, 0, 2, 0, 2), c.crosses)
        << c.what << ", reversed";
  }
}

TEST(TriangleCrossesRect, NeedsAnEdgeCrossingASideInsideTheSide) {
  const CrossingCase cases[] = {
      {"two edges cross the east side", 1, 1, 3, 1, 1, 3, true},
      {"edges cross only the north side", 1, 1, 0.5, 3, 1.5, 3, true},
      {"one edge passes through the whole rectangle", -1, 0.5, 3, 1.5, -1, 5, true},
      {"a vertex on the west side, the rest west of it", 0, 1, -1, 0, -1, 2, false},
      {"touching only at the corner (0, 0)", -1, 1, 1, -1, -1, -1, false},
      {"enclosing the rectangle", -10, -10, 10, -10, 0, 10, false},
      {"wholly inside", 0.5, 0.5, 1.5, 0.5, 1, 1.5, false},
      {"an edge along the west side", 0, 0.5, 0, 1.5, -1, 1, false},
      {"an edge from corner to corner through the rectangle", -1, 3, 3, -1, 3, 3, false},
      {"far away", 5, 5, 6, 5, 5, 6, false},
  };
  ExpectInBothOrders(cases, TriangleCrossesRect);
}

// The area's border also runs through a triangle that holds a corner of the area, or the whole
// area, without any edge crossing a side.
TEST(RectBorderInTriangle, CrossingOrHoldingACornerOrTheWholeRectangle) {
  const CrossingCase cases[] = {
      {"two edges cross the east side", 1, 1, 3, 1, 1, 3, true},
      {"enclosing the rectangle", -10, -10, 10, -10, 0, 10, true},
      {"an edge from corner to corner, the corner (2, 2) inside", -1, 3, 3, -1, 3, 3, true},
      {"the rectangle inside, its corners on the edges", -1, 0, 3, 0, 1, 4, true},
      {"touching only at the corner (0, 0)", -1, 1, 1, -1, -1, -1, false},
      {"wholly inside", 0.5, 0.5, 1.5, 0.5, 1, 1.5, false},
      {"all three vertices on the border", 0, 0, 2, 0, 0, 2, false},
      {"an edge along the west side", 0, 0.5, 0, 1.5, -1, 1, false},
      {"far away", 5, 5, 6, 5, 5, 6, false},
  };
  ExpectInBothOrders(cases, RectBorderInTriangle);
}

// Shared ground, by the shapes' places alone: also where the triangle's edges meet the border
// only at corners or at vertices on it, which neither test above sees.
TEST(TriangleOverlapsRect, OnlyWhereSomePointLiesStrictlyInsideBoth) {
  const CrossingCase cases[] = {
      {"wholly inside", 0.5, 0.5, 1.5, 0.5, 1, 1.5, true},
      {"enclosing the rectangle", -10, -10, 10, -10, 0, 10, true},
      {"holding a corner", -1, 1.5, 1.5, -1, -1, -1, true},
      {"from a vertex inside out through the two southern corners", 1, 1, -1, -1, 3, -1, true},
      {"from the south side out through the north-east corner", 1, 0, 3, 4, 3, 0, true},
      {"the rectangle's half below a diagonal", 0, 0, 2, 2, 2, 0, true},
      {"touching only at the corner (0, 0)", -1, 1, 1, -1, -1, -1, false},
      {"an edge along the west side", 0, 0.5, 0, 1.5, -1, 1, false},
      {"an edge on the west side's line, longer than the side", 0, -2, 0, 4, -2, 1, false},
      {"below the south side, a vertex on it", 1, 0, -1, -1, 3, -1, false},
      {"without area", -1, -1, 1, 1, 3, 3, false},
      {"beyond the north side, an edge on its line", -1, 2, 3, 2, 1, 4, false},
      {"far away", 5, 5, 6, 5, 5, 6, false},
  };
  ExpectInBothOrders(cases, TriangleOverlapsRect);
}

struct WaterEdgeCase {
  double z1, z2, z3;
  bool expected;
};

TEST(IsWaterEdgeTri, MixedKnownAndRasterElevations) {
  const WaterEdgeCase cases[] = {
      {-32768, -32768, -32768, false}, {10, 20, 30, false},
      {-32768, 12, -32768, true},      {5, -32768, 7, true},
      {-32767, -32768, -32768, true},  {0, 0, -32768, true},
  };
  for (const WaterEdgeCase& c : cases) {
    EXPECT_EQ(IsWaterEdgeTri(c.z1, c.z2, c.z3), c.expected) << c.z1 << " " << c.z2 << " " << c.z3;
  }
}

}  // namespace
}  // namespace qlr
