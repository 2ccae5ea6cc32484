// Reading a tile's DSF text and selecting its triangles, on texts that are already beside the
// tile (so no outside program runs): messages, the selection classes, the tables' texts, the
// terrain definition counts, the progress bar and the debug dumps. Texts that are not whole are
// the conversion's concern (dsf_conversion_test).

#include "mesh/dsf_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dsf_text_builder.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using test::DSFTextBuilder;
using Points = std::vector<std::pair<double, double>>;

// Tests ReadDSFTriangles on a DSF text that already sits beside the tile. SetUp gives the
// generation two tile paths and an area from 0 to 2 in both directions, and writes a first tile
// whose bytes are compared after each import. Import sets DSFIndex, writes the builder's lines to
// "<tile>.txt" and runs the import into the shared gen and ctx. Each test then checks gen.tables,
// the logged messages, the progress events or the debug files. The first test shows the text is
// deleted after reading unless DebugOutput is on, so an import that follows one without
// DebugOutput always writes a fresh text.
class DSFImport : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the first path gets a tile file; an import at index 1 writes just the text beside a
    // tile that does not exist.
    gen.tiles.DSFFiles = {tile, (dir / "+01+000.dsf").string()};
    // Selection is measured against these edges: a vertex at 3 lies beyond the east side and one
    // at -1 beyond the west side.
    gen.globals.AreaWest = 0;
    gen.globals.AreaEast = 2;
    gen.globals.AreaSouth = 0;
    gen.globals.AreaNorth = 2;
    // The tests compare this content after import to show the tile itself is left as it was.
    test::WriteFile(tile, "XPLNEDSF and the rest of a tile");
  }

  // index must be 0 or 1, the only entries in DSFFiles.
  void Import(const DSFTextBuilder& b, int index = 0) {
    gen.DSFIndex = index;
    test::WriteFile(gen.tiles.DSFFiles[static_cast<std::size_t>(index)] + ".txt", b.Text());
    // Fills gen.tables and sends log lines and progress events to ctx.
    ReadDSFTriangles(gen, ctx);
  }

  // A text with one list per triangle, all in one land patch.
  static DSFTextBuilder Triangles(const std::vector<Points>& triangles,
                                  std::vector<std::size_t>* anchors = nullptr) {
    // Terrain 1 and flags 1 in the patch head keep the patch read; terrain 0 or flags 2 would make
    // the walk skip it (see dsf_walk_test).
    DSFTextBuilder b = test::DSFHeader(2);
    b.Add("BEGIN_PATCH 1 0.000000 -1.000000 1 5");
    for (const Points& t : triangles) {
      // Each triangle is its own list primitive, and its anchor is the first vertex line, which is
      // what PointIndex records for a kept triangle.
      const std::size_t anchor = b.Primitive(0, t);
      if (anchors) anchors->push_back(anchor);
    }
    b.Add("END_PATCH");
    b.Add("# Result code: 0");
    return b;
  }

  test::TempDir dir;
  test::ScopedChdir cwd{dir.path()};
  const std::string tile = (dir / "+00+000.dsf").string();
  Generation gen;
  RecordingRunContext ctx;
};

TEST_F(DSFImport, ReadsATextBesideTheTileWithoutConvertingIt) {
  const DSFTextBuilder b = Triangles({{{0.5, 0.5}, {1.5, 0.5}, {1, 1.5}}});
  Import(b);
  EXPECT_EQ(ctx.logEntries(), (std::vector<LogEntry>{{"Reading DSF 1", true},
                                                     {"Finding triangles within DSF 1", true}}));
  // DSFLines holds every line of the text, in order, with nothing added or dropped.
  ASSERT_EQ(gen.tables.DSFLines.size(), b.size());
  for (std::size_t i = 0; i < b.size(); ++i) EXPECT_EQ(gen.tables.DSFLines[i], b.lines()[i]);
  EXPECT_FALSE(fs::exists(tile + ".txt")) << "the text is deleted after reading";
  EXPECT_EQ(test::ReadFile(tile), "XPLNEDSF and the rest of a tile");

  gen.flags.DebugOutput = true;
  // The second import writes the text again, since the first one deleted it.
  Import(b);
  EXPECT_TRUE(fs::exists(tile + ".txt")) << "debug output keeps the text";
}

TEST_F(DSFImport, SelectionClasses) {
  struct Case {
    const char* what;
    Points triangle;
    bool kept;
    bool crossing;
  };
  const Case cases[] = {
      {"all three strictly inside", {{0.5, 0.5}, {1.5, 0.5}, {1, 1.5}}, true, false},
      {"one inside, two beyond the east side", {{1, 1}, {3, 0.5}, {3, 1.5}}, true, true},
      // Its codes add up to what inside codes make (12 + 32 = 22 + 22), but only its part above
      // the south edge lies in the area.
      {"west, east and on the south edge (12 + 32 + 50): crossing",
       {{-1, 1}, {3, 1}, {1, 0}},
       true,
       true},
      {"wholly west, on the line of the south edge (13 + 13 + 40): left alone",
       {{-1, 3}, {-2, 4}, {-0.5, 0}},
       false,
       false},
      {"outside, touching the east edge with a vertex", {{2, 1}, {3, 0.5}, {3, 1.5}}, false, false},
      // Its part outside the area is the triangle with the area cut out of it.
      {"enclosing the whole area without crossing a side (11, 31, 23): crossing",
       {{-5, -5}, {7, -5}, {1, 9}},
       true,
       true},
      {"far away", {{10, 10}, {11, 10}, {10, 11}}, false, false},
      {"a hair beyond the west edge, crossing the south side",
       {{-1e-7, -1}, {-1e-7, 1}, {-3, 0}},
       false,
       false},
      {"cutting off the south-west corner", {{-1, 1.5}, {1.5, -1}, {-1, -1}}, true, true},
      {"an edge through the south-west corner only", {{-1, 1}, {1, -1}, {-1, -1}}, false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> anchors;
    // The triangle at (10, 10) lies far outside the 0 to 2 area and is never kept, so anchors[1]
    // is the only line PointIndex can hold.
    Import(Triangles({{{10, 10}, {11, 10}, {10, 11}}, c.triangle}, &anchors));
    const TileTables& t = gen.tables;
    EXPECT_EQ(t.PointIndex, c.kept
                                ? std::vector<std::int32_t>{static_cast<std::int32_t>(anchors[1])}
                                : std::vector<std::int32_t>{})
        << c.what;
    // Each kept triangle adds its three vertex columns to PlanePoints.
    EXPECT_EQ(t.PlanePoints.size(), c.kept ? 3u : 0u) << c.what;
    // A crossing triangle is the only one kept here, so its index list equals PointIndex exactly.
    EXPECT_EQ(t.BadEdgePointIndex, c.crossing ? t.PointIndex : std::vector<std::int32_t>{})
        << c.what;
    ASSERT_EQ(t.BadEdgeTris.size(), c.crossing ? 1u : 0u) << c.what;
    if (c.crossing) {
      // BadEdgeTris repeats the same three columns as the plane points, in the same order.
      for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(t.BadEdgeTris[0][k], t.PlanePoints[k]) << c.what;
    }
  }
}

TEST_F(DSFImport, VertexColumnsReformatThePlaceAndKeepTheRest) {
  // Resets all globals so that only this area differs from the fixture's.
  gen.globals = {};
  gen.globals.AreaWest = -90, gen.globals.AreaEast = -89, gen.globals.AreaSouth = 33,
  gen.globals.AreaNorth = 34;
  DSFTextBuilder b = test::DSFHeader(1);
  b.Add("BEGIN_PATCH 1 0.000000 -1.000000 1 7");
  b.Add("BEGIN_PRIMITIVE 0");
  // Only the first five values of a vertex line are taken, so the sixth and seventh rows come back
  // empty even here, where the line has seven values.
  b.Add("PATCH_VERTEX -89.5 33.25 120.5 0.1 -0.2 0.5 0.5");
  // Runs of blanks still separate words; values after lon and lat keep their text exactly,
  // trailing zeros included.
  b.Add("PATCH_VERTEX    -89.4   33.25 -32768.000000000 0.100000000 -0.200000000");
  // Lon and lat are reformatted to nine decimals (33.3000000004 becomes "33.300000000"); "1e-3"
  // and "x" are kept as written.
  b.Add("PATCH_VERTEX -89.45 33.3000000004 7 1e-3 x");
  b.Add("END_PRIMITIVE");
  b.Add("END_PATCH");
  b.Add("# Result code: 0");
  Import(b);
  const std::vector<std::vector<std::string>> expected = {
      {"-89.500000000", "33.250000000", "120.5", "0.1", "-0.2", "", ""},
      {"-89.400000000", "33.250000000", "-32768.000000000", "0.100000000", "-0.200000000", "", ""},
      {"-89.450000000", "33.300000000", "7", "1e-3", "x", "", ""}};
  ASSERT_EQ(gen.tables.PlanePoints.size(), 3u);
  for (std::size_t v = 0; v < 3; ++v) {
    for (std::size_t r = 0; r < PatchVertexValues; ++r) {
      EXPECT_EQ(gen.tables.PlanePoints[v][r].str(), expected[v][r])
          << "vertex " << v << " row " << r;
    }
  }
}

TEST_F(DSFImport, TerrainDefinitionCountAndWhereNewOnesGo) {
  DSFTextBuilder none;
  // With no definition, count and line are both 1.
  for (const char* line : {"I", "800", "DSF2TEXT", "", "# Result code: 0"}) none.Add(line);
  Import(none);
  EXPECT_EQ(gen.tables.TerrainDefCount, 1);
  EXPECT_EQ(gen.tables.LastTerrainDefLine, 1);

  DSFTextBuilder three;
  for (const char* line :
       {"I", "800", "DSF2TEXT", "", "TERRAIN_DEF terrain_Water", "terrain_def a.ter",
        "TERRAIN_DEF b.ter", "POLYGON_DEF c.for", "# Result code: 0"}) {
    three.Add(line);
  }
  Import(three);
  EXPECT_EQ(gen.tables.TerrainDefCount, 4);
  EXPECT_EQ(gen.tables.LastTerrainDefLine, 7);
}

// 1000 lines: d = 999 div 100 = 9, and a position is handed over whenever next div 9 grows.
TEST_F(DSFImport, ProgressOverAThousandLines) {
  DSFTextBuilder b = test::DSFHeader(0);          // lines 0 to 8
  b.Add("BEGIN_PATCH 0 0.000000 -1.000000 1 5");  // line 9: water, skipped to line 110
  while (b.size() < 109) b.Add("PATCH_VERTEX 1 1 1 0 0");
  b.Add("END_PATCH");                             // line 109
  b.Add("BEGIN_PATCH 1 0.000000 -1.000000 1 5");  // line 110
  Points list;
  // The list has 300 vertices (100 triangles), all at longitude 10 or more, so no triangle is kept
  // and only the progress is under test.
  for (int i = 0; i < 300; ++i) list.emplace_back(10 + 0.01 * i, 10 + 0.01 * (i % 3));
  b.Primitive(0, list);  // head 111, END_PRIMITIVE 412
  b.Add("END_PATCH");
  while (b.size() < 999) b.Add("# filler");
  b.Add("# Result code: 0");
  ASSERT_EQ(b.size(), 1000u);
  Import(b);

  std::vector<int> positions;
  for (const RecordedEvent& e : ctx.events()) {
    if (e.kind != RecordedEvent::Kind::SetupProgress) continue;
    EXPECT_EQ(e.maximum, 99);
    EXPECT_EQ(e.step, 1);
    positions.push_back(e.position);
  }
  // 0 when the walk starts; 1 at line 9; 110 div 9 after the skipped patch; 412 div 9 after the
  // list; then every multiple of 9 up to 999, and 1000 div 9 = 111 is no longer higher.
  std::vector<int> expected = {0, 1, 12, 45};
  // Adds 46 to 111, one position for each multiple of 9 from 414 to 999.
  for (int p = 46; p <= 111; ++p) expected.push_back(p);
  EXPECT_EQ(positions, expected);
}

// Debug files carry the tile's number, DSFIndex + 1. Plane point lines show lon and lat with nine
// decimals, then the builder's elevation and normal defaults as written.
TEST_F(DSFImport, DebugDumps) {
  gen.flags.DebugOutput = true;
  std::vector<std::size_t> anchors;
  Import(Triangles({{{0.5, 0.5}, {1.5, 0.5}, {1, 1.5}}, {{1, 1}, {3, 0.5}, {3, 1.5}}}, &anchors));
  // a is the anchor of the inside triangle, and c is that of the one crossing the east side.
  const std::string a = std::to_string(anchors[0]), c = std::to_string(anchors[1]);
  EXPECT_EQ(test::ReadFile("dbg_pointindex1.txt"), a + "\n" + c + "\n");
  EXPECT_EQ(test::ReadFile("dbg_bepindex1.txt"), c + "\n");
  const std::vector<std::string> plane = test::ReadLines("dbg_planepoints1.txt");
  // Two kept triangles with three vertex columns each.
  ASSERT_EQ(plane.size(), 6u);
  EXPECT_EQ(plane[0], "0.500000000 0.500000000 100 0.1 -0.2");
  EXPECT_EQ(plane[5], "3.000000000 1.500000000 100 0.1 -0.2");
  EXPECT_EQ(test::ReadLines("dbg_badedgepoints1.txt"),
            (std::vector<std::string>{"1.000000000 1.000000000 100 0.1 -0.2",
                                      "3.000000000 0.500000000 100 0.1 -0.2",
                                      "3.000000000 1.500000000 100 0.1 -0.2"}));

  // The second tile has no crossing triangle: its crossing dumps exist and are empty.
  Import(Triangles({{{0.5, 0.5}, {1.5, 0.5}, {1, 1.5}}}), 1);
  // With no crossing triangle, the crossing dumps are written as empty files.
  EXPECT_EQ(test::ReadFile("dbg_bepindex2.txt"), "");
  EXPECT_EQ(test::ReadFile("dbg_badedgepoints2.txt"), "");
  EXPECT_EQ(test::ReadLines("dbg_pointindex2.txt").size(), 1u);
}

TEST_F(DSFImport, EveryTileStartsItsTablesAfresh) {
  Import(Triangles({{{1, 1}, {3, 0.5}, {3, 1.5}}}));
  ASSERT_EQ(gen.tables.BadEdgePointIndex.size(), 1u);
  // Between tiles the tables are released here, so each import below starts from empty tables.
  gen.tables.ReleaseTile();  // what the driver does between tiles

  Import(Triangles({{{0.5, 0.5}, {1.5, 0.5}, {1, 1.5}}}), 1);
  EXPECT_EQ(gen.tables.PointIndex.size(), 1u);
  EXPECT_TRUE(gen.tables.BadEdgePointIndex.empty());
  EXPECT_TRUE(gen.tables.BadEdgeTris.empty());
  gen.tables.ReleaseTile();

  // Only the far-away triangle: nothing is kept, not even plane points.
  Import(Triangles({{{10, 10}, {11, 10}, {10, 11}}}), 0);
  EXPECT_TRUE(gen.tables.PointIndex.empty());
  EXPECT_TRUE(gen.tables.BadEdgePointIndex.empty());
  EXPECT_TRUE(gen.tables.PlanePoints.empty());
}

}  // namespace
}  // namespace qlr
