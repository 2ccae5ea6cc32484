// What a terrain triangle is to the scenery area, by the places of its vertices: inside only when
// every vertex lies in the closed area, crossing whenever else it reaches into the area, and
// otherwise left to the old ground. Among the cases are triangles whose zone codes add up to
// what inside codes make although a vertex lies outside, with the sums that the classification
// by sums alone gives them.

#include "mesh/triangle_selection.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "mesh/zone_code.h"

namespace qlr {
namespace {

// Every case lies against the area 2 .. 4 x 2 .. 4.
constexpr AreaRect kArea{2, 4, 2, 4};

struct SelectionCase {
  const char* name;
  std::array<std::array<double, 2>, 3> vertices;
  std::array<int, 3> codes;  // the vertices' zone codes, checked as well
  int bySums;                // ClassifyTriangleZones of the codes
  TriangleClass expected;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

std::string SelectionCaseName(const ::testing::TestParamInfo<SelectionCase>& info) {
  return info.param.name;
}

class TriangleSelectionRule : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(TriangleSelectionRule, DecidesByEachVertexsPlace) {
  const SelectionCase& c = GetParam();
  std::array<VertexPlace, 3> places{};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto [x, y] = c.vertices[k];
    places[k] = {x, y, PointZone(x, y, kArea.west, kArea.east, kArea.south, kArea.north)};
    ASSERT_EQ(places[k].zone, c.codes[k]) << "vertex " << k;
  }
  EXPECT_EQ(ClassifyTriangleZones(c.codes[0], c.codes[1], c.codes[2]), c.bySums);
  // The vertex order (and so the turning sense) does not matter.
  constexpr std::array<std::array<int, 3>, 4> kOrders = {{{0, 1, 2}, {1, 2, 0}, {2, 1, 0}, {0, 2, 1}}};
  for (const auto& [i, j, k] : kOrders) {
    EXPECT_EQ(ClassifyAreaTriangle(places[i], places[j], places[k], kArea), c.expected)
        << "vertices " << i << ", " << j << ", " << k;
  }
}

constexpr TriangleClass kInside = TriangleClass::Inside;
constexpr TriangleClass kCrossing = TriangleClass::Crossing;
constexpr TriangleClass kDropped = TriangleClass::Dropped;

// Outside codes on opposite sides of the area whose sums reach the inside sums.
INSTANTIATE_TEST_SUITE_P(
    SumsOfOutsideCodes, TriangleSelectionRule,
    ::testing::Values(
        SelectionCase{"StripWestInsideEast_12_22_32", {{{1, 3}, {3, 2.5}, {5, 3.5}}}, {12, 22, 32}, 2, kCrossing},
        SelectionCase{"StripSouthInsideNorth_21_22_23", {{{3, 1}, {3.5, 3}, {3.2, 5}}}, {21, 22, 23}, 2, kCrossing},
        SelectionCase{"AroundAVertex_13_22_31", {{{1, 5}, {3.2, 3}, {5, 1}}}, {13, 22, 31}, 2, kCrossing},
        SelectionCase{"AreaInsideTheTriangle_13_21_32", {{{-10, 10}, {3, -10}, {20, 3}}}, {13, 21, 32}, 2, kCrossing},
        SelectionCase{"VertexOnTheEastSide_12_32_302", {{{1, 3}, {5, 3.5}, {4, 2.5}}}, {12, 32, 302}, 1, kCrossing},
        SelectionCase{"VertexOnTheNorthSide_21_23_80", {{{3, 1}, {3.5, 5}, {2.5, 4}}}, {21, 23, 80}, 1, kCrossing},
        SelectionCase{"WestOfTheAreaOnTheSouthLine_13_13_40", {{{1, 5}, {0, 6}, {1.5, 2}}}, {13, 13, 40}, 2, kDropped},
        SelectionCase{"SouthWestAndNorthEast_11_22_33", {{{1, 1}, {3, 3.5}, {5, 5}}}, {11, 22, 33}, 2, kCrossing},
        SelectionCase{"WestEastAndOnTheSouthSide_12_32_50", {{{1, 3}, {5, 3}, {3, 2}}}, {12, 32, 50}, 1, kCrossing}),
    SelectionCaseName);

// The classification's own examples, with vertices placed to match their codes.
INSTANTIATE_TEST_SUITE_P(
    ZoneExamples, TriangleSelectionRule,
    ::testing::Values(
        SelectionCase{"AllInside", {{{2.5, 2.5}, {3.5, 2.5}, {3, 3.5}}}, {22, 22, 22}, 2, kInside},
        SelectionCase{"TwoInsideOneOnTheWestSide", {{{3, 2.5}, {3.5, 3.5}, {2, 3}}}, {22, 22, 102}, 1, kInside},
        SelectionCase{"TwoInsideOneWest", {{{3, 2.5}, {3.5, 3.5}, {1, 3}}}, {22, 22, 12}, 0, kCrossing},
        SelectionCase{"OneInsideTwoWestCorners", {{{3, 3}, {2, 2}, {2, 4}}}, {22, 130, 160}, 1, kInside},
        SelectionCase{"InsideOnTheWestSideAndWest", {{{3, 3}, {2, 2.5}, {1, 3}}}, {22, 102, 12}, 0, kCrossing},
        SelectionCase{"ThreeOnTheWestSide", {{{2, 3}, {2, 2}, {2, 4}}}, {102, 130, 160}, 1, kInside},
        SelectionCase{"AnEdgeAlongTheWestSide", {{{2, 2.5}, {2, 3.5}, {1, 3}}}, {102, 102, 12}, 0, kDropped},
        SelectionCase{"TouchingTheWestSideFromOutside", {{{2, 3}, {1, 3}, {1, 5}}}, {102, 12, 13}, -1, kDropped},
        SelectionCase{"FromTheWestSideToTheEastSide", {{{2, 3}, {4, 3}, {1, 2.5}}}, {102, 302, 12}, -1, kCrossing},
        SelectionCase{"WhollyWest", {{{1, 1}, {1.5, 3}, {0, 5}}}, {11, 12, 13}, -2, kDropped},
        SelectionCase{"WestEastAndWestOnTheSouthLine", {{{1, 3}, {5, 3}, {1, 2}}}, {12, 32, 40}, 0, kCrossing}),
    SelectionCaseName);

// The import's examples and the shapes that meet the area's border only at corners or at vertices
// on it.
INSTANTIATE_TEST_SUITE_P(
    BorderShapes, TriangleSelectionRule,
    ::testing::Values(
        SelectionCase{"OneInsideTwoBeyondTheEastSide", {{{3, 3}, {5, 2.5}, {5, 3.5}}}, {22, 32, 32}, 0, kCrossing},
        SelectionCase{"TouchingTheEastSideWithAVertex", {{{4, 3}, {5, 2.5}, {5, 3.5}}}, {302, 32, 32}, -1, kDropped},
        SelectionCase{"EnclosingTheArea_11_31_23", {{{-10, -10}, {20, -10}, {3, 20}}}, {11, 31, 23}, -2, kCrossing},
        SelectionCase{"AnEdgeThroughTheSouthWestCornerOnly", {{{1, 3}, {3, 1}, {1, 1}}}, {12, 21, 11}, -2, kDropped},
        SelectionCase{"EdgesFromAnInsideVertexOutThroughTwoCorners",
                      {{{3, 3}, {1, 1}, {5, 1}}}, {22, 11, 31}, 0, kCrossing},
        SelectionCase{"AcrossTheAreaFromCornerToCorner", {{{1, 1}, {5, 5}, {5, 1}}}, {11, 33, 31}, 0, kCrossing},
        SelectionCase{"FromTheSouthSideOutThroughTheNorthEastCorner",
                      {{{3, 2}, {5, 6}, {5, 2}}}, {50, 33, 60}, -1, kCrossing},
        SelectionCase{"BelowTheSouthSideWithAVertexOnIt", {{{3, 2}, {1, 1}, {5, 1}}}, {50, 11, 31}, -1, kDropped},
        SelectionCase{"AHairBeyondTheWestSide", {{{2 - 1e-7, 1}, {2 - 1e-7, 3}, {1, 2}}}, {11, 12, 40}, -2, kDropped}),
    SelectionCaseName);

}  // namespace
}  // namespace qlr
