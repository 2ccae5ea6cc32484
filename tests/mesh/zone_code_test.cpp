#include "mesh/zone_code.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace qlr {
namespace {

// Rectangle west 0, east 2, south 0, north 2; sample coordinates below, on the low edge,
// between, on the high edge and beyond.
constexpr std::array<double, 5> Samples = {-1, 0, 1, 2, 3};

// Rows: x west of, on west, inside, on east, east of; columns: y the same way south to north.
constexpr std::array<std::array<int, 5>, 5> ExpectedCodes = {{
    {11, 40, 12, 70, 13},
    {101, 130, 102, 160, 103},
    {21, 50, 22, 80, 23},
    {301, 330, 302, 360, 303},
    {31, 60, 32, 90, 33},
}};

TEST(PointZone, GivesTheCodeOfEveryPlaceAroundTheRectangle) {
  for (std::size_t ix = 0; ix < Samples.size(); ++ix) {
    for (std::size_t iy = 0; iy < Samples.size(); ++iy) {
      EXPECT_EQ(PointZone(Samples[ix], Samples[iy], 0, 2, 0, 2), ExpectedCodes[ix][iy])
          << "x " << Samples[ix] << " y " << Samples[iy];
    }
  }
}

TEST(PointZone, AllTwentyFiveCodesAreDistinct) {
  std::set<int> codes;
  for (const auto& row : ExpectedCodes) codes.insert(row.begin(), row.end());
  EXPECT_EQ(codes.size(), 25u);
}

struct ZoneCase {
  const char* what;
  double x, y, west, east, south, north;
  int code;
};

TEST(PointZone, EdgeCases) {
  const ZoneCase cases[] = {
      {"south-west corner", 0, 0, 0, 2, 0, 2, 130},
      {"west of it at the height of the north edge", -1, 2, 0, 2, 0, 2, 70},
      {"east of it and above it", 3, 3, 0, 2, 0, 2, 33},
      {"zero width: x on both edges counts as west", 1, 1, 1, 1, 0, 2, 102},
      {"zero height: y on both edges counts as south", 1, 1, 0, 2, 1, 1, 50},
      {"a hair inside the west edge is inside, no tolerance", 1e-12, 1, 0, 2, 0, 2, 22},
      {"a hair outside the north edge is outside", 1, 2 + 4.5e-16, 0, 2, 0, 2, 23},
      {"negative coordinates", -10.5, -20.25, -11, -10, -21, -20, 22},
  };
  for (const ZoneCase& c : cases) {
    EXPECT_EQ(PointZone(c.x, c.y, c.west, c.east, c.south, c.north), c.code) << c.what;
  }
}

TEST(IsBorderZone, HoldsForExactlyTheEightBoundaryCodes) {
  const std::set<int> border = {50, 80, 102, 130, 160, 302, 330, 360};
  for (const auto& row : ExpectedCodes) {
    for (int code : row) EXPECT_EQ(IsBorderZone(code), border.count(code) == 1) << code;
  }
  EXPECT_FALSE(IsBorderZone(0));
  EXPECT_FALSE(IsBorderZone(-50));
}

TEST(IsInClosedRect, HoldsForInsideAndBorderCodesOnly) {
  EXPECT_TRUE(IsInClosedRect(22));
  EXPECT_TRUE(IsInClosedRect(360));
  EXPECT_TRUE(IsInClosedRect(102));
  EXPECT_FALSE(IsInClosedRect(40));
  EXPECT_FALSE(IsInClosedRect(101));
  EXPECT_FALSE(IsInClosedRect(33));
}

TEST(AllInBorderZones, NeedsAllThree) {
  EXPECT_TRUE(AllInBorderZones(50, 80, 360));
  EXPECT_FALSE(AllInBorderZones(50, 80, 22));
  EXPECT_FALSE(AllInBorderZones(40, 80, 50));
  EXPECT_FALSE(AllInBorderZones(50, 101, 80));
}

struct ClassifyCase {
  int a, b, c;
  int expected;
};

TEST(ClassifyTriangleZones, FollowsTheRulesInOrder) {
  const ClassifyCase cases[] = {
      {22, 22, 22, 2},     // all strictly inside
      {22, 22, 102, 1},    // two inside, one on the border
      {22, 102, 22, 1},    // the same with the pair in the first and third place
      {102, 22, 22, 1},    // and in the second and third
      {22, 22, 12, 0},     // two inside, one out
      {22, 130, 160, 1},   // one inside, two on the border
      {22, 102, 12, 0},    // one inside, one border, one out
      {102, 130, 160, 1},  // all on the border
      {102, 102, 12, 0},   // two equal border codes: an edge along a side, third vertex out
      {102, 12, 13, -1},   // touching from outside
      {102, 302, 12, -1},  // two different border codes and one out
      {11, 12, 13, -2},    // nothing inside or on the border
      {40, 40, 12, -2},    // on an edge's line but outside the rectangle
      {12, 32, 50, 1},     // opposite sides make the sum of two inside codes
      {12, 32, 40, 0},    {21, 23, 80, 1},
      {11, 22, 33, 2},  // opposite corners make the sum of three inside codes
      {13, 13, 40, 2},    {12, 22, 32, 2},
  };
  for (const ClassifyCase& c : cases) {
    EXPECT_EQ(ClassifyTriangleZones(c.a, c.b, c.c), c.expected)
        << "(" << c.a << ", " << c.b << ", " << c.c << ")";
  }
}

}  // namespace
}  // namespace qlr
