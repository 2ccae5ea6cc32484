// The outside part of an area-border triangle: every shape of the table with its slot order and
// clockwise triangles that cover exactly the triangle less its part in the area, ties of the
// table included; the shapes where the table's triangles do not cover it and the part is split
// along its outlines instead; free entries; the corner count; and the step itself (one entry
// per triangle, entries that grow for more than four triangles, message, progress, dump).

#include "mesh/area_edge_cut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "mesh/area_corner_count.h"
#include "mesh/point_column.h"
#include "mesh/progress_interval.h"
#include "mesh/triangle_clip.h"
#include "mesh/zone_code.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "outside_part_checks.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

// The area of every case: west 2, east 4, south 2, north 4.
const AreaRect kArea{2, 4, 2, 4};

struct Pt {
  double x, y;
};

VertexColumn Column(const Pt& p, double elevation = 100) {
  VertexColumn c;
  c[RowLon] = TextCell::Number(p.x);
  c[RowLat] = TextCell::Number(p.y);
  c[RowElev] = TextCell(FormatNumber(elevation, 1, 0));
  c[RowNormalX] = TextCell("0.25");
  c[RowNormalZ] = TextCell("-0.5");
  return c;
}

TriangleColumns Triangle(const Pt& a, const Pt& b, const Pt& c) {
  return {Column(a), Column(b), Column(c)};
}

double DoubledSignedArea(const Pt& a, const Pt& b, const Pt& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

Pt Place(const VertexColumn& slot) { return {slot[RowLon].Parse(), slot[RowLat].Parse()}; }

bool IsFree(const VertexColumn& slot) {
  for (const TextCell& cell : slot) {
    if (cell != "-9999") return false;
  }
  return true;
}

// The area of the triangle's part inside the area, by the inside clip.
double InsideArea(const Pt& a, const Pt& b, const Pt& c) {
  const TriangleVertex v[3] = {{a.x, a.y, 100, 0, 0}, {b.x, b.y, 100, 0, 0}, {c.x, c.y, 100, 0, 0}};
  int codes[3];
  for (int k = 0; k < 3; ++k)
    codes[k] = PointZone(v[k].x, v[k].y, kArea.west, kArea.east, kArea.south, kArea.north);
  const PointList part =
      ClipTriangleToRect(codes[0], codes[1], codes[2], ClipPart::Inside, v[0], v[1], v[2],
                         kArea.west, kArea.east, kArea.south, kArea.north, ElevationRule::Plane);
  double area = 0;
  for (std::size_t i = 1; i + 1 < part.size(); ++i) {
    area += std::fabs(DoubledSignedArea({part[0][RowLon], part[0][RowLat]},
                                        {part[i][RowLon], part[i][RowLat]},
                                        {part[i + 1][RowLon], part[i + 1][RowLat]})) /
            2;
  }
  return area;
}

struct ShapeCase {
  const char* name;
  Pt v1, v2, v3;
  std::vector<Pt> slots;  // the used slots in order; the rest must be free
};

class AreaEdgeShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(AreaEdgeShapes, SlotOrderClockwiseAndCoverage) {
  const ShapeCase& c = GetParam();
  const EdgePartColumns entry =
      AreaEdgePart(Triangle(c.v1, c.v2, c.v3), kArea, ElevationRule::Plane);
  ASSERT_EQ(entry.size(), EdgePartSlots);
  double outsideArea = 0;
  for (std::size_t s = 0; s < EdgePartSlots; ++s) {
    if (s >= c.slots.size()) {
      EXPECT_TRUE(IsFree(entry[s])) << "slot " << s;
      continue;
    }
    EXPECT_EQ(entry[s][RowLon].str(), FormatNumber(c.slots[s].x, 10, 9)) << "slot " << s;
    EXPECT_EQ(entry[s][RowLat].str(), FormatNumber(c.slots[s].y, 10, 9)) << "slot " << s;
    EXPECT_EQ(entry[s][RowS].str(), "0.000000000");
    EXPECT_EQ(entry[s][RowT].str(), "0.000000000");
    if (s % 3 == 2) {
      const double doubled =
          DoubledSignedArea(Place(entry[s - 2]), Place(entry[s - 1]), Place(entry[s]));
      EXPECT_LT(doubled, 0) << "triangle " << s / 3 << " turns counterclockwise";
      outsideArea += std::fabs(doubled) / 2;
    }
  }
  const double whole = std::fabs(DoubledSignedArea(c.v1, c.v2, c.v3)) / 2;
  EXPECT_NEAR(outsideArea, whole - InsideArea(c.v1, c.v2, c.v3), 1e-9);
}

const ShapeCase kShapes[] = {
    // (0, 3): vertex 1 west of the area, the two west-side crossings.
    {"NoCornerOneVertexBeyondASide", {1, 3}, {3, 2.5}, {3, 3.5}, {{2, 3.25}, {2, 2.75}, {1, 3}}},
    // (0, 4): two vertices south, two triangles sharing S0 and S2.
    {"NoCornerTwoVerticesBeyondASide",
     {2.5, 1},
     {3.5, 1},
     {3, 3},
     {{3.5, 1}, {2.5, 1}, {2.75, 2}, {3.5, 1}, {2.75, 2}, {3.25, 2}}},
    // (0, 6): vertex 1 west, vertex 2 north, their edge through the area by the north-west corner.
    {"NoCornerTwoSidesWestAndNorth",
     {1, 3},
     {3.5, 5},
     {3, 2.5},
     {{2.25, 4}, {3.5, 5}, {3.3, 4}, {2, 2.75}, {1, 3}, {2, 3.8}}},
    // (0, 6) at the south-west corner.
    {"NoCornerTwoSidesWestAndSouth",
     {1, 3},
     {3.5, 1},
     {3, 3.5},
     {{3.3, 2}, {3.5, 1}, {2.25, 2}, {2, 2.2}, {1, 3}, {2, 3.25}}},
    // (0, 6) at the south-east corner.
    {"NoCornerTwoSidesEastAndSouth",
     {5, 3.5},
     {2.5, 1},
     {3, 3.5},
     {{4, 3.5}, {5, 3.5}, {4, 2.5}, {3.5, 2}, {2.5, 1}, {2.7, 2}}},
    // (0, 7) at the north-east corner: apex north, the other two east.
    {"NoCornerTwoEdgesThroughNorthEast",
     {3, 5},
     {4.25, 2.5},
     {4.1, 2.25},
     {{3.5, 4}, {3.4, 4}, {3, 5}, {4.25, 2.5}, {4.1, 2.25}, {4, 2.5}, {4.25, 2.5}, {4, 2.5},
      {4, 3}}},
    // (0, 7) at the south-west corner: apex south with its own south-side crossings.
    {"NoCornerTwoEdgesThroughSouthWest",
     {3, 1},
     {1.75, 3.5},
     {1.9, 3.75},
     {{3, 1}, {2.5, 2}, {2.6, 2}, {2, 3.5}, {2, 3}, {1.75, 3.5}, {2, 3.5}, {1.75, 3.5},
      {1.9, 3.75}}},
    // (1, 3): edge 1-2 runs exactly through the south-west corner.
    {"OneCornerOnAnEdge", {1, 1}, {3.5, 3.5}, {3, 3.5}, {{2, 2.25}, {2, 2}, {1, 1}}},
    // (1, 4) at each corner: one vertex beyond it, two inside.
    {"OneCornerVertexBeyondSouthWest",
     {1, 1},
     {3.25, 2.5},
     {2.5, 3.25},
     {{2, 2}, {2.5, 2}, {1, 1}, {2, 2}, {1, 1}, {2, 2.5}}},
    {"OneCornerVertexBeyondSouthEast",
     {5, 1},
     {2.75, 2.5},
     {3.5, 3.25},
     {{4, 2}, {4, 2.5}, {5, 1}, {4, 2}, {5, 1}, {3.5, 2}}},
    {"OneCornerVertexBeyondNorthWest",
     {1, 5},
     {3.25, 3.5},
     {2.5, 2.75},
     {{2, 4}, {1, 5}, {2.5, 4}, {2, 4}, {2, 3.5}, {1, 5}}},
    {"OneCornerVertexBeyondNorthEast",
     {5, 5},
     {2.75, 3.5},
     {3.5, 2.75},
     {{4, 4}, {5, 5}, {4, 3.5}, {4, 4}, {3.5, 4}, {5, 5}}},
    // (1, 5): the fan from the corner; the crossings' pair is the last candidate here...
    {"OneCornerTwoVerticesAroundSouthWest",
     {1, 2.5},
     {2.5, 1},
     {3, 3},
     {{2, 2}, {2.75, 2}, {2.5, 1}, {2, 2}, {2.5, 1}, {1, 2.5}, {2, 2}, {1, 2.5}, {2, 2.75}}},
    // ... and the second one here, so it is left out and the fourth one is stored.
    {"OneCornerTwoVerticesAroundNorthEast",
     {5, 3.5},
     {3.5, 5},
     {3, 3},
     {{4, 4}, {5, 3.5}, {4, 3.25}, {4, 4}, {3.25, 4}, {3.5, 5}, {4, 4}, {3.5, 5}, {5, 3.5}}},
    // (1, 6): all twelve slots, four triangles sharing the corner.
    {"OneCornerEdgeCutsOffSouthWest",
     {1, 3.5},
     {1, 1},
     {3.5, 1},
     {{2, 2}, {2.5, 2}, {3.5, 1}, {2, 2}, {3.5, 1}, {1, 1}, {2, 2}, {1, 1}, {1, 3.5}, {2, 2},
      {1, 3.5}, {2, 2.5}}},
    // (1, 4) whose points I and J lie on one meridian: the later of the two in the list comes
    // first. The triangle lies west of the area along its west side, the corner on its edge.
    {"OneCornerEqualLongitudesTakeTheLaterFirst",
     {0, 0},
     {2, 0},
     {2, 2.5},
     {{2, 2}, {0, 0}, {2, 2.5}, {2, 2}, {2, 0}, {0, 0}}},
    // (1, 5) where no candidate is left out: the fourth, (K, S3, S0), lies inside the area and
    // is not stored. A vertex lies on the south side.
    {"OneCornerFourCandidatesTheFourthNotStored",
     {0, 2.5},
     {2.5, 2},
     {0, 0},
     {{2, 2}, {2.5, 2}, {0, 0}, {2, 2}, {0, 0}, {0, 2.5}, {2, 2}, {0, 2.5}, {2, 2.1}}},
    {"OneCornerEdgeCutsOffNorthEast",
     {5, 2.5},
     {5, 5},
     {2.5, 5},
     {{4, 4}, {5, 2.5}, {4, 3.5}, {4, 4}, {5, 5}, {5, 2.5}, {4, 4}, {2.5, 5}, {5, 5}, {4, 4},
      {3.5, 4}, {2.5, 5}}},
};

INSTANTIATE_TEST_SUITE_P(Table, AreaEdgeShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                           return std::string(info.param.name);
                         });

// Shapes whose table triangles do not make up the outside part: it is split along its outlines
// instead. Where the part is made of triangles only, they are pinned (in any order, from any
// corner); elsewhere its corners, the number of triangles and their area.
struct ExactCase {
  const char* name;
  Pt v1, v2, v3;
  std::vector<std::array<Pt, 3>> pieces;
  std::vector<Pt> points;  // when no pieces are given
  std::size_t triangles;   // when no pieces are given
  double area;             // when no pieces are given
};

std::string PlaceText(const Pt& p) {
  return FormatNumber(p.x, 10, 9) + " " + FormatNumber(p.y, 10, 9);
}

// A triangle as text, from the corner whose text comes first.
std::string PieceText(const std::array<Pt, 3>& t) {
  std::string best;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string text =
        PlaceText(t[k]) + ", " + PlaceText(t[(k + 1) % 3]) + ", " + PlaceText(t[(k + 2) % 3]);
    if (best.empty() || text < best) best = text;
  }
  return best;
}

class AreaEdgeExactParts : public ::testing::TestWithParam<ExactCase> {};

TEST_P(AreaEdgeExactParts, CoverTheTriangleLessTheAreaExactly) {
  const ExactCase& c = GetParam();
  const std::array<TriangleVertex, 3> v = {TriangleVertex{c.v1.x, c.v1.y, 100, 0.25, -0.5},
                                           TriangleVertex{c.v2.x, c.v2.y, 100, 0.25, -0.5},
                                           TriangleVertex{c.v3.x, c.v3.y, 100, 0.25, -0.5}};
  const OutsideTriangles parts = AreaEdgeTriangles(v, kArea, ElevationRule::Plane);
  std::mt19937_64 random(7);
  for (const std::string& problem : test::OutsidePartProblems(v, kArea, parts, random))
    ADD_FAILURE() << problem;

  std::vector<std::string> pieces, points;
  double area = 0;
  for (std::size_t t = 0; t < parts.count; ++t) {
    std::array<Pt, 3> piece{};
    for (std::size_t k = 0; k < 3; ++k) {
      piece[k] = {parts.items[t][k][RowLon], parts.items[t][k][RowLat]};
      points.push_back(PlaceText(piece[k]));
    }
    pieces.push_back(PieceText(piece));
    area -= DoubledSignedArea(piece[0], piece[1], piece[2]) / 2;
  }
  std::sort(pieces.begin(), pieces.end());
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  std::size_t triangles = c.triangles;
  if (!c.pieces.empty()) {
    std::vector<std::string> expected;
    for (const std::array<Pt, 3>& piece : c.pieces) expected.push_back(PieceText(piece));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pieces, expected);
    triangles = c.pieces.size();
  } else {
    std::vector<std::string> expected;
    for (const Pt& p : c.points) expected.push_back(PlaceText(p));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(points, expected);
    EXPECT_EQ(parts.count, c.triangles);
    EXPECT_NEAR(area, c.area, 1e-9);
  }

  // The entry holds every triangle, in twelve slots or as many as they need.
  const EdgePartColumns entry =
      AreaEdgePart(Triangle(c.v1, c.v2, c.v3), kArea, ElevationRule::Plane);
  ASSERT_EQ(entry.size(), std::max(EdgePartSlots, 3 * triangles));
  for (std::size_t s = 0; s < entry.size(); ++s) {
    EXPECT_EQ(IsFree(entry[s]), s >= 3 * triangles) << "slot " << s;
    if (s % 3 == 2 && s < 3 * triangles) {
      EXPECT_LT(DoubledSignedArea(Place(entry[s - 2]), Place(entry[s - 1]), Place(entry[s])), 0)
          << "triangle " << s / 3 << " turns counterclockwise";
    }
  }
}

const ExactCase kExactCases[] = {
    // (0, 7) with a vertex on the east side: all three edges cross the area's sides. The table
    // puts a triangle inside the area and leaves part of the south one bare.
    {"VertexOnTheEastSideAllThreeEdgesCrossed",
     {4, 3},
     {3, 5},
     {3, -1},
     {{{{3, 5}, {3.5, 4}, {3, 4}}}, {{{3, -1}, {3, 2}, {3.75, 2}}}},
     {},
     0,
     0},
    // (0, 6) with the outside vertices beyond opposite sides, the third edge through the area:
    // the table's second triangle lies partly outside the triangle.
    {"TwoVerticesBeyondOppositeSides",
     {5.924, 6.811},
     {3, 3},
     {1.485, 0.487},
     {{{{5.924, 6.811}, {3.950877135, 4}, {3.767252690, 4}}},
      {{{1.485, 0.487}, {2.397134899, 2}, {2.547018817, 2}}}},
     {},
     0,
     0},
    // (0, 4) with a vertex on the north side and one on the west side.
    {"TwoVerticesOnTheBorderOneBeyondTheWestSide",
     {1.5, 3.5},
     {3.5, 4},
     {2, 3},
     {{{{2, 3}, {1.5, 3.5}, {2, 3.625}}}},
     {},
     0,
     0},
    // (1, 4) with a vertex on the south-east corner and one on the south side.
    {"VertexOnTheSouthEastCorner",
     {4, 2},
     {4.5, 4},
     {3.5, 2},
     {{{{4, 2}, {4, 3}, {4.5, 4}}}},
     {},
     0,
     0},
    // (1, 5) with a vertex on the east side, the two others north of the north-east corner.
    {"VertexOnTheEastSideTwoAroundTheCorner",
     {4, 3.5},
     {5, 5.5},
     {3.5, 5},
     {},
     {{4, 3.5}, {4, 4}, {3.833333333, 4}, {3.5, 5}, {5, 5.5}},
     3,
     1.25 - 0.5 * 0.5 * (0.5 / 3)},
    // (1, 6) with a vertex on the south-west corner: two triangles, one north and one south.
    {"VertexOnTheSouthWestCornerTheOthersBeyond",
     {2, 2},
     {3, 0},
     {2.5, 5.5},
     {{{{2.636363636, 4}, {2.285714286, 4}, {2.5, 5.5}}}, {{{2, 2}, {2.818181818, 2}, {3, 0}}}},
     {},
     0,
     0},
    // (1, 6) whose first crossed edge runs along a meridian, so that its ends U and V tie on
    // longitude: such a tie comes only with a vertex on the border, where the table's
    // triangles are wrong.
    {"CrossedEdgeAlongAMeridian",
     {2.5, 0},
     {0, 0},
     {2.5, 4},
     {},
     {{0, 0}, {2, 3.2}, {2, 2}, {2.5, 2}, {2.5, 0}},
     3,
     5 - 0.8},
    // The area narrower than the triangle: two corners in it, the part below and beside the
    // area and the tip above it.
    {"StripNarrowerThanTheTriangle",
     {1, 1},
     {5, 1},
     {3, 5},
     {},
     {{1, 1}, {5, 1}, {3, 5}, {2, 3}, {2, 2}, {4, 2}, {4, 3}, {2.5, 4}, {3.5, 4}},
     5,
     8 - 3.5},
    // The area inside the triangle: the triangle with a rectangular hole.
    {"AreaInsideTheTriangle",
     {-1, 0},
     {7, 0},
     {3, 8},
     {},
     {{-1, 0}, {7, 0}, {3, 8}, {2, 2}, {4, 2}, {4, 4}, {2, 4}},
     7,
     32 - 4},
    // The area inside the triangle, its north-west corner on the triangle's edge.
    {"AreaInsideTouchingAnEdgeWithACorner",
     {0, 0},
     {8, 0},
     {4, 8},
     {},
     {{0, 0}, {8, 0}, {4, 8}, {2, 2}, {4, 2}, {4, 4}, {2, 4}},
     6,
     32 - 4},
    // A vertex on the south-west corner, its edges passing the area on either side: two parts
    // that meet only at that vertex.
    {"TwoPartsMeetingAtAVertexOnACorner",
     {2, 2},
     {1, 6},
     {6, 1},
     {},
     {{2, 2}, {1, 6}, {3, 4}, {2, 4}, {4, 3}, {6, 1}, {4, 2}},
     4,
     7.5 - 3.5},
};

INSTANTIATE_TEST_SUITE_P(Table, AreaEdgeExactParts, ::testing::ValuesIn(kExactCases),
                         [](const ::testing::TestParamInfo<ExactCase>& info) {
                           return std::string(info.param.name);
                         });

struct FreeCase {
  const char* name;
  Pt v1, v2, v3;
};

class AreaEdgeFreeEntries : public ::testing::TestWithParam<FreeCase> {};

TEST_P(AreaEdgeFreeEntries, AllTwelveSlotsFree) {
  const FreeCase& c = GetParam();
  const EdgePartColumns entry =
      AreaEdgePart(Triangle(c.v1, c.v2, c.v3), kArea, ElevationRule::Plane);
  ASSERT_EQ(entry.size(), EdgePartSlots);
  for (std::size_t s = 0; s < EdgePartSlots; ++s) EXPECT_TRUE(IsFree(entry[s])) << "slot " << s;
}

const FreeCase kFreeCases[] = {
    // Nothing outside: the clip gives the empty result.
    {"WhollyInside", {2.5, 2.5}, {3.5, 2.5}, {3, 3.5}},
    // Three points on the area's diagonal: nothing outside, though the clip takes both
    // corners on the line and would make a flat triangle out to the far one.
    {"NoAreaAlongTheDiagonal", {1, 1}, {3, 3}, {2.5, 2.5}},
    {"NoAreaOnePoint", {1, 3}, {1, 3}, {1, 3}},
};

INSTANTIATE_TEST_SUITE_P(Table, AreaEdgeFreeEntries, ::testing::ValuesIn(kFreeCases),
                         [](const ::testing::TestParamInfo<FreeCase>& info) {
                           return std::string(info.param.name);
                         });

struct CornerCase {
  const char* name;
  Pt v1, v2, v3;
  int corners;
};

class AreaCornerCount : public ::testing::TestWithParam<CornerCase> {};

TEST_P(AreaCornerCount, CountsTheCornersInTheTriangle) {
  const CornerCase& c = GetParam();
  const TriangleVertex v1{c.v1.x, c.v1.y}, v2{c.v2.x, c.v2.y}, v3{c.v3.x, c.v3.y};
  EXPECT_EQ(AreaCornersInTriangle(v1, v2, v3, kArea), c.corners);
}

const CornerCase kCornerCases[] = {
    {"None", {1, 3}, {3, 2.5}, {3, 3.5}, 0},
    {"OneOnAnEdge", {1, 1}, {3.5, 3.5}, {3, 3.5}, 1},
    {"Two", {1, 1}, {5, 1}, {3, 5}, 2},
    {"AllFour", {0, 0}, {10, 0}, {0, 10}, 4},
    // A line through two corners, and three times the same point: they hold no corner, though
    // the corner test takes every point on their line (every point at all for a single point).
    {"NoAreaAlongTheDiagonal", {1, 1}, {5, 5}, {3, 3}, 0},
    {"NoAreaOnePoint", {3, 3}, {3, 3}, {3, 3}, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, AreaCornerCount, ::testing::ValuesIn(kCornerCases),
                         [](const ::testing::TestParamInfo<CornerCase>& info) {
                           return std::string(info.param.name);
                         });

void SetArea(Generation& gen) {
  gen.globals.AreaWest = kArea.west;
  gen.globals.AreaEast = kArea.east;
  gen.globals.AreaSouth = kArea.south;
  gen.globals.AreaNorth = kArea.north;
}

class AreaEdgeCut : public ::testing::Test {
 protected:
  AreaEdgeCut() { SetArea(gen); }
  void Add(const Pt& a, const Pt& b, const Pt& c) {
    gen.tables.BadEdgeTris.push_back(Triangle(a, b, c));
  }

  test::TempDir dir;
  test::ScopedChdir cwd{dir.path()};
  Generation gen;
  RecordingRunContext ctx;
};

TEST_F(AreaEdgeCut, WithoutBorderTrianglesNothingHappens) {
  gen.flags.DebugOutput = true;
  CorrectAreaEdgeTriangles(gen, ctx);
  EXPECT_TRUE(gen.tables.GoodEdgeTris.empty());
  EXPECT_TRUE(ctx.events().empty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(AreaEdgeCut, OneEntryPerTriangleInOrderWithMessageProgressAndDump) {
  gen.DSFIndex = 2;
  gen.flags.DebugOutput = true;
  Add({1, 3}, {3, 2.5}, {3, 3.5});  // (0, 3)
  Add({2.5, 2.5}, {3.5, 2.5}, {3, 3.5});  // nothing outside: free
  Add({2.5, 1}, {3.5, 1}, {3, 3});  // (0, 4)
  CorrectAreaEdgeTriangles(gen, ctx);

  const EdgePartTable& entries = gen.tables.GoodEdgeTris;
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_FALSE(IsFree(entries[0][2]));
  EXPECT_TRUE(IsFree(entries[0][3]));
  for (const VertexColumn& slot : entries[1]) EXPECT_TRUE(IsFree(slot));
  EXPECT_FALSE(IsFree(entries[2][5]));
  EXPECT_TRUE(IsFree(entries[2][6]));

  // The crossing point (2, 3.25): the plane's elevation and the first outside point's normal.
  const std::vector<std::string> firstSlot = {"2.000000000",  "3.250000000", "100.000000000",
                                              "0.250000000",  "-0.500000000", "0.000000000",
                                              "0.000000000"};
  for (std::size_t r = 0; r < PatchVertexValues; ++r)
    EXPECT_EQ(entries[0][0][r].str(), firstSlot[r]) << "row " << r;

  EXPECT_EQ(ctx.logEntries(),
            (std::vector<LogEntry>{{"Correcting area-edge triangles within DSF 3", true}}));
  ASSERT_GE(ctx.events().size(), 2u);
  EXPECT_EQ(ctx.events()[1],
            (RecordedEvent{RecordedEvent::Kind::SetupProgress, "", false, 0, 99, 1}));
  EXPECT_EQ(ctx.stepCount(), 3);

  const std::vector<std::string> dump = test::ReadLines("dbg_goodedgetris3.txt");
  ASSERT_EQ(dump.size(), 3u + 6u);  // the free entry gives no line
  EXPECT_EQ(dump[0], "2.000000000 3.250000000 100.000000000 0.250000000 -0.500000000");
  EXPECT_EQ(dump[2], "1.000000000 3.000000000 100.000000000 0.250000000 -0.500000000");
  EXPECT_EQ(dump[3], "3.500000000 1.000000000 100.000000000 0.250000000 -0.500000000");
}

// An area inside the triangle: seven triangles, in an entry of 21 slots, all in the dump.
TEST_F(AreaEdgeCut, AnEntryGrowsForMoreThanFourTriangles) {
  gen.flags.DebugOutput = true;
  Add({-1, 0}, {7, 0}, {3, 8});
  Add({1, 3}, {3, 2.5}, {3, 3.5});
  CorrectAreaEdgeTriangles(gen, ctx);

  const EdgePartTable& entries = gen.tables.GoodEdgeTris;
  ASSERT_EQ(entries.size(), 2u);
  ASSERT_EQ(entries[0].size(), 21u);
  for (const VertexColumn& slot : entries[0]) EXPECT_FALSE(IsFree(slot));
  EXPECT_EQ(entries[1].size(), EdgePartSlots);
  EXPECT_EQ(test::ReadLines("dbg_goodedgetris1.txt").size(), 21u + 3u);
}

// The tile's corner vertex (89 W, 34 N) a billionth beyond the area's north-west corner on both
// sides: its edges cross the area's sides within a billionth of that corner, and a piece of the
// outside part has two corners that are written at one place. Such a piece covers nothing as
// written; it is left out, and the pieces that stay turn clockwise and cover the outside part.
TEST(AreaEdgePart, LeavesOutPiecesWhoseCornersAreWrittenAtOnePlace) {
  const AreaRect area{-88.999999999, -88.5, 33.9, 33.999999999};
  const Pt v1{-89, 34}, v2{-89, 33.918252776}, v3{-88.899432885, 33.908042633};
  const EdgePartColumns entry = AreaEdgePart(Triangle(v1, v2, v3), area, ElevationRule::Plane);
  double covered = 0;
  std::size_t pieces = 0;
  for (std::size_t s = 0; s + 2 < entry.size() && !IsFree(entry[s]); s += 3, ++pieces) {
    const VertexColumn &a = entry[s], &b = entry[s + 1], &c = entry[s + 2];
    EXPECT_FALSE(CornersShareAPlace(a, b, c)) << "piece " << pieces;
    EXPECT_LT(WrittenTurn(WrittenPlaceOf(a), WrittenPlaceOf(b), WrittenPlaceOf(c)), 0) << "piece " << pieces;
    covered -= DoubledSignedArea(Place(a), Place(b), Place(c)) / 2;
  }
  EXPECT_GE(pieces, 1u);
  const std::array<TriangleVertex, 3> v = {TriangleVertex{v1.x, v1.y, 0, 0, 0}, TriangleVertex{v2.x, v2.y, 0, 0, 0},
                                           TriangleVertex{v3.x, v3.y, 0, 0, 0}};
  const double whole = std::fabs(DoubledSignedArea(v1, v2, v3)) / 2;
  EXPECT_NEAR(covered, whole - test::AreaInsideRect(v, area), 1e-12);
}

TEST_F(AreaEdgeCut, NoDumpOutsideDebugOutputMode) {
  Add({1, 3}, {3, 2.5}, {3, 3.5});
  CorrectAreaEdgeTriangles(gen, ctx);
  EXPECT_EQ(gen.tables.GoodEdgeTris.size(), 1u);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

struct ProgressCase {
  const char* name;
  int triangles;
  int steps;
};

class AreaEdgeProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(AreaEdgeProgress, StepsOncePerIntervalOfTriangles) {
  const ProgressCase& c = GetParam();
  Generation gen;
  SetArea(gen);
  gen.tables.BadEdgeTris.assign(static_cast<std::size_t>(c.triangles),
                                Triangle({1, 3}, {3, 2.5}, {3, 3.5}));
  RecordingRunContext ctx;
  CorrectAreaEdgeTriangles(gen, ctx);
  EXPECT_EQ(ctx.stepCount(), c.steps);
  EXPECT_EQ(gen.tables.GoodEdgeTris.size(), static_cast<std::size_t>(c.triangles));
}

const ProgressCase kProgressCases[] = {
    {"OneTriangleStepsOnce", 1, 1},
    {"A250TrianglesStepEverySecond", 250, 125},  // 249 / 100 = 2.49 goes to 2
    {"A251TrianglesStepEverySecond", 251, 125},  // 2.5 goes to the even 2
    {"A351TrianglesStepEveryFourth", 351, 87},   // 3.5 goes to the even 4
};

INSTANTIATE_TEST_SUITE_P(Table, AreaEdgeProgress, ::testing::ValuesIn(kProgressCases),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qlr
