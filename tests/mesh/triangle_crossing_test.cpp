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

// Against the rectangle west 0, east 2, south 0, north 2.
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
  for (const CrossingCase& c : cases) {
    EXPECT_EQ(TriangleCrossesRect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 0, 2, 0, 2), c.crosses)
        << c.what;
    // The vertex order does not change the answer.
    EXPECT_EQ(TriangleCrossesRect(c.x3, c.y3, c.x2, c.y2, c.x1, c.y1, 0, 2, 0, 2), c.crosses)
        << c.what << ", reversed";
  }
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
