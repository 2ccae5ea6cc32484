// Whether given triangles make up exactly the part of a border triangle outside the area: the
// check that keeps the table's triangles where they are right. Each case holds triangles that
// go wrong in one way only, so that each condition of the check shows.

#include "mesh/outside_cover_check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "mesh/outside_region.h"
#include "mesh/zone_code.h"

namespace qlr {
namespace {

const AreaRect kArea{2, 4, 2, 4};

struct Pt {
  double x, y;
};

struct CoverCase {
  const char* name;
  std::array<Pt, 3> triangle;
  std::vector<std::array<Pt, 3>> parts;
  bool covers;
};

OutsideRegion RegionOf(const std::array<Pt, 3>& t) {
  std::array<TriangleVertex, 3> v{};
  std::array<int, 3> codes{};
  for (std::size_t k = 0; k < 3; ++k) {
    v[k] = {t[k].x, t[k].y, 100, 0, 0};
    codes[k] = PointZone(t[k].x, t[k].y, kArea.west, kArea.east, kArea.south, kArea.north);
  }
  const PointList outside =
      ClipTriangleToRect(codes[0], codes[1], codes[2], ClipPart::Outside, v[0], v[1], v[2],
                         kArea.west, kArea.east, kArea.south, kArea.north, ElevationRule::Plane);
  return FindOutsideRegion(outside, v, codes, kArea);
}

class OutsideCoverCheck : public ::testing::TestWithParam<CoverCase> {};

TEST_P(OutsideCoverCheck, TellsExactCoversFromOthers) {
  const CoverCase& c = GetParam();
  const OutsideRegion region = RegionOf(c.triangle);
  ASSERT_TRUE(region.built);
  OutsideTriangles parts;
  for (const std::array<Pt, 3>& t : c.parts) {
    parts.Add({t[0].x, t[0].y, 100, 0, 0, 0, 0}, {t[1].x, t[1].y, 100, 0, 0, 0, 0},
              {t[2].x, t[2].y, 100, 0, 0, 0, 0});
  }
  EXPECT_EQ(CoversOutsidePartExactly(parts, region, kArea), c.covers);
}

// A triangle west of the area along its west side, the south-west corner on its edge.
const std::array<Pt, 3> kAlongTheWestSide = {{{0, 0}, {2, 0}, {2, 2.5}}};
// A vertex on the west side, the north-west corner in the triangle.
const std::array<Pt, 3> kAroundTheNorthWestCorner = {{{0.5, 6}, {2, 3.5}, {2.5, 4.5}}};
// Two vertices beyond the south side: the part outside is a trapezoid.
const std::array<Pt, 3> kTwoBeyondTheSouthSide = {{{2.5, 1}, {3.5, 1}, {3, 3}}};
// Two vertices around the south-west corner: a pentagon, fanned from the corner.
const std::array<Pt, 3> kAroundTheSouthWestCorner = {{{1, 2.5}, {2.5, 1}, {3, 3}}};

const CoverCase kCases[] = {
    {"TwoTrianglesMeetingAtTheCornerOnTheEdge",
     kAlongTheWestSide,
     {{{{2, 2}, {0, 0}, {2, 2.5}}}, {{{2, 2}, {2, 0}, {0, 0}}}},
     true},
    // The whole triangle covers the part, but its edge passes the corner that the image
    // cell's triangles have as a corner: a crack.
    {"OneTrianglePassingTheCornerOnItsEdge", kAlongTheWestSide, {{{{0, 0}, {2, 2.5}, {2, 0}}}}, false},
    {"ThreeTrianglesOutsideTheArea",
     kAroundTheNorthWestCorner,
     {{{{0.5, 6}, {2.5, 4.5}, {2.25, 4}}}, {{{0.5, 6}, {2.25, 4}, {2, 4}}}, {{{2, 3.5}, {0.5, 6}, {2, 4}}}},
     true},
    // One triangle inside the area where one of the same size is missing: the areas add up.
    {"ATriangleInsideTheArea",
     kAroundTheNorthWestCorner,
     {{{{2, 4}, {2.25, 4}, {2, 3.5}}}, {{{2, 4}, {2, 3.5}, {0.5, 6}}}, {{{2, 4}, {0.5, 6}, {2.5, 4.5}}}},
     false},
    {"TheTrapezoidByOneDiagonal",
     kTwoBeyondTheSouthSide,
     {{{{3.5, 1}, {2.5, 1}, {2.75, 2}}}, {{{3.5, 1}, {2.75, 2}, {3.25, 2}}}},
     true},
    // Both triangles on one side of their shared edge: they overlap as much as they leave bare.
    {"TwoOverlappingTrianglesOfTheRightArea",
     kTwoBeyondTheSouthSide,
     {{{{3.5, 1}, {2.5, 1}, {2.75, 2}}}, {{{2.5, 1}, {2.75, 2}, {3.25, 2}}}},
     false},
    {"TheFanFromTheCorner",
     kAroundTheSouthWestCorner,
     {{{{2, 2}, {2.75, 2}, {2.5, 1}}}, {{{2, 2}, {2.5, 1}, {1, 2.5}}}, {{{2, 2}, {1, 2.5}, {2, 2.75}}}},
     true},
    // Every point used, nothing overlapping: only the area is short.
    {"TheFanLessItsMiddleTriangle",
     kAroundTheSouthWestCorner,
     {{{{2, 2}, {2.75, 2}, {2.5, 1}}}, {{{2, 2}, {1, 2.5}, {2, 2.75}}}},
     false},
    {"ACounterclockwiseTriangle",
     kAroundTheSouthWestCorner,
     {{{{2, 2}, {2.5, 1}, {2.75, 2}}}, {{{2, 2}, {2.5, 1}, {1, 2.5}}}, {{{2, 2}, {1, 2.5}, {2, 2.75}}}},
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, OutsideCoverCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CoverCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qlr
