// The outside part of an area-border triangle: every shape of the table with its slot order and
// clockwise triangles that cover exactly the triangle less its part in the area; free entries;
// the corner count; and the step itself (one entry per triangle, message, progress, dump).

#include "mesh/area_edge_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "mesh/area_corner_count.h"
#include "mesh/progress_interval.h"
#include "mesh/triangle_clip.h"
#include "mesh/zone_code.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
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

struct FreeCase {
  const char* name;
  Pt v1, v2, v3;
};

class AreaEdgeFreeEntries : public ::testing::TestWithParam<FreeCase> {};

TEST_P(AreaEdgeFreeEntries, AllTwelveSlotsFree) {
  const FreeCase& c = GetParam();
  const EdgePartColumns entry =
      AreaEdgePart(Triangle(c.v1, c.v2, c.v3), kArea, ElevationRule::Plane);
  for (std::size_t s = 0; s < EdgePartSlots; ++s) EXPECT_TRUE(IsFree(entry[s])) << "slot " << s;
}

const FreeCase kFreeCases[] = {
    // The area is narrower than the triangle: the south-west and south-east corners lie in it.
    {"TwoCorners", {1, 1}, {5, 1}, {3, 5}},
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
  Add({1, 1}, {5, 1}, {3, 5});      // two corners: free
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
