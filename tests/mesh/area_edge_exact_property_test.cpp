// On many generated triangles and areas, among them vertices snapped onto the area's sides and
// corners, edges along the sides and through the corners, areas narrower than the triangle and
// areas inside it: the outside part of the area-edge cut covers exactly the triangle less the
// area, every triangle of it turns clockwise, its corners are points of the outside clip, and
// no clip point lies inside one of its edges (where a neighbour would meet it with a crack).
//
// The checks are the test's own (outside_part_checks.h).

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mesh/area_edge_cut.h"
#include "mesh/zero_area_triangle.h"
#include "outside_part_checks.h"

namespace qlr {
namespace {

std::string Describe(const std::array<TriangleVertex, 3>& v, const AreaRect& r) {
  std::ostringstream text;
  text.precision(17);
  text << "triangle (" << v[0].x << ", " << v[0].y << "), (" << v[1].x << ", " << v[1].y << "), ("
       << v[2].x << ", " << v[2].y << ") against area " << r.west << " .. " << r.east << " x "
       << r.south << " .. " << r.north;
  return text.str();
}

// How the generated vertices are placed.
enum class Placing {
  Anywhere,          // real numbers over and around the area
  OnAHalfGrid,       // multiples of 0.5: on the sides, at the corners, along the sides
  SnappedToTheSides, // some vertices exactly on a side or a corner, the others anywhere
  NineDecimals,      // as a tile's text gives them, around an area of nine-decimal edges
  ThroughACorner,    // the second vertex mirrors the first through an area corner, so that
                     // their edge passes the corner within rounding, around a tile's area
  HairsFromTheSides, // as NineDecimals, but the area's east edge is made from three image
                     // spans (-88.70000000000002): vertices at -88.7 lie a hair inside it
};

struct PropertyCase {
  const char* name;
  Placing placing;
  int triangles;
};

class AreaEdgeExactProperty : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(AreaEdgeExactProperty, OutsidePartsCoverExactly) {
  const PropertyCase& c = GetParam();
  std::mt19937_64 random(20);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> grid(0, 12), pick(0, 3);
  int checked = 0, failed = 0;
  std::string firstFailure;
  for (int n = 0; n < c.triangles; ++n) {
    AreaRect r{2, 4, 2, 4};
    if (c.placing == Placing::NineDecimals || c.placing == Placing::ThroughACorner)
      r = {-89.0, -88.7, 33.05, 33.25};
    if (c.placing == Placing::HairsFromTheSides) r = {-89.0, 3 * (-88.9 - -89.0) + -89.0, 33.05, 33.25};
    const double spanX = r.east - r.west, spanY = r.north - r.south;
    // Triangles up to three times the area's size, so that they often hold two or more of its
    // corners or the whole of it.
    struct P2 {
      double x, y;
    };
    auto anywhere = [&]() -> P2 {
      return {r.west - spanX + 3 * spanX * unit(random), r.south - spanY + 3 * spanY * unit(random)};
    };
    std::array<TriangleVertex, 3> v{};
    for (TriangleVertex& vertex : v) {
      P2 p = anywhere();
      switch (c.placing) {
        case Placing::Anywhere:
          break;
        case Placing::OnAHalfGrid:
          p = {grid(random) * 0.5, grid(random) * 0.5};
          break;
        case Placing::ThroughACorner:
          break;
        case Placing::SnappedToTheSides:
        case Placing::NineDecimals:
        case Placing::HairsFromTheSides:
          if (unit(random) < 0.5) {
            const int side = pick(random);
            if (side == 0) p.x = r.west;
            if (side == 1) p.x = r.east;
            if (side == 2) p.y = r.south;
            if (side == 3) p.y = r.north;
            if (unit(random) < 0.25) p = {unit(random) < 0.5 ? r.west : r.east,
                                          unit(random) < 0.5 ? r.south : r.north};
          }
          if (c.placing != Placing::SnappedToTheSides) {
            p.x = std::round(p.x * 1e9) / 1e9;
            p.y = std::round(p.y * 1e9) / 1e9;
          }
          break;
      }
      vertex = {p.x, p.y, 100 + 10 * unit(random), 0.1, 0.2};
    }
    if (c.placing == Placing::ThroughACorner) {
      const P2 corner{unit(random) < 0.5 ? r.west : r.east, unit(random) < 0.5 ? r.south : r.north};
      v[1].x = 2 * corner.x - v[0].x;
      v[1].y = 2 * corner.y - v[0].y;
    }
    if (HasZeroArea(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y)) continue;
    ++checked;
    const std::vector<std::string> problems =
        test::OutsidePartProblems(v, r, AreaEdgeTriangles(v, r, ElevationRule::Plane), random);
    if (problems.empty()) continue;
    if (++failed == 1) firstFailure = Describe(v, r) + ": " + problems.front();
  }
  EXPECT_EQ(failed, 0) << "of " << checked << "; the first: " << firstFailure;
  EXPECT_GT(checked, c.triangles * 9 / 10);
}

const PropertyCase kPropertyCases[] = {
    {"Anywhere", Placing::Anywhere, 20000},
    {"OnAHalfGrid", Placing::OnAHalfGrid, 20000},
    {"SnappedToTheSides", Placing::SnappedToTheSides, 20000},
    {"NineDecimalsAroundATileArea", Placing::NineDecimals, 20000},
    {"EdgesThroughACorner", Placing::ThroughACorner, 20000},
    {"VerticesAHairFromTheEastSide", Placing::HairsFromTheSides, 20000},
};

INSTANTIATE_TEST_SUITE_P(Generated, AreaEdgeExactProperty, ::testing::ValuesIn(kPropertyCases),
                         [](const ::testing::TestParamInfo<PropertyCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qlr
