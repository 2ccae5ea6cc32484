// Gathering each cell's block into FinalGoodTris: a marker for every cell in grid order, also
// without triangles; the block after a cell's first marker up to the next marker; texts copied
// as they stand; progress, the dump, nothing at all for an empty tile; and the same table and
// reports as searching every cell's marker from the first column, on generated tables.

#include "mesh/final_triangles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "mesh/image_marker.h"
#include "plain_final_steps.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "random_final_tables.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

// "M2,1" is a marker with the texts "2" and "1"; anything else a vertex with that longitude.
VertexColumn Column(const std::string& token) {
  VertexColumn column;
  // Texts are kept as written: "M12,3" gives "12" and "3", and "M01,1" gives "01", which is not
  // the marker text "1".
  if (token.front() == 'M') {
    const std::size_t comma = token.find(',');
    column[0] = TextCell("Image");
    column[1] = TextCell(token.substr(1, comma - 1));
    column[2] = TextCell(token.substr(comma + 1));
    return column;
  }
  // Every vertex lies at latitude 0.5 with elevation "100.0" and normal X "-9999.000000000", so
  // the longitude token alone tells vertices apart.
  column[RowLon] = TextCell(token);
  column[RowLat] = TextCell("0.5");
  column[RowElev] = TextCell("100.0");
  column[RowNormalX] = TextCell("-9999.000000000");
  return column;
}

// One column per blank-separated token, in token order.
TwoDimStrArray Table(const std::string& tokens) {
  std::istringstream in(tokens);
  TwoDimStrArray table;
  for (std::string token; in >> token;) table.push_back(Column(token));
  return table;
}

// newGoodTris is the input table and finalGoodTris the table expected from it on a grid of columns
// by rows cells.
struct BlockCase {
  const char* name;
  int columns, rows;
  const char* newGoodTris;
  const char* finalGoodTris;
};

// Lets failure messages print the case name instead of the struct's bytes.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class FinalTriangleBlocks : public ::testing::TestWithParam<BlockCase> {};

// A log line naming DSF 5, since the cases set DSFIndex 4 and the log counts from one, then a
// setup event carrying the cell count, then one StepProgress per cell: a 2 by 3 grid gives 2 + 6 =
// 8 events.
std::vector<RecordedEvent> ExpectedEvents(const BlockCase& c) {
  RecordedEvent step;
  step.kind = RecordedEvent::Kind::StepProgress;
  std::vector<RecordedEvent> expected = {
      {RecordedEvent::Kind::Log, "Creating final triangles for DSF 5", true, 0, 0, 0},
      {RecordedEvent::Kind::SetupProgress, "", false, 0, c.columns * c.rows, 1}};
  expected.resize(expected.size() + static_cast<std::size_t>(c.columns * c.rows), step);
  return expected;
}

void SetUpBlockCase(const BlockCase& c, Generation& gen) {
  gen.globals.LonImages = c.columns;
  gen.globals.LatImages = c.rows;
  gen.DSFIndex = 4;
  gen.tables.NewGoodTris = Table(c.newGoodTris);
}

// The input table must come back unchanged besides the result being right.
TEST_P(FinalTriangleBlocks, EveryCellGetsItsMarkerAndItsBlock) {
  const BlockCase& c = GetParam();
  Generation gen;
  SetUpBlockCase(c, gen);
  RecordingRunContext ctx;
  CreateFinalTriangles(gen, ctx);
  EXPECT_EQ(gen.tables.FinalGoodTris, Table(c.finalGoodTris));
  EXPECT_EQ(gen.tables.NewGoodTris, Table(c.newGoodTris));
  EXPECT_EQ(ctx.events(), ExpectedEvents(c));
}

// Taking the columns (or the whole table when it is laid out as the result) instead of copying
// them makes the same table and reports, and leaves NewGoodTris empty.
TEST_P(FinalTriangleBlocks, ASpentCutGivesTheSameTableAndReports) {
  const BlockCase& c = GetParam();
  Generation gen;
  SetUpBlockCase(c, gen);
  RecordingRunContext ctx;
  CreateFinalTrianglesFromSpentCut(gen, ctx);
  EXPECT_EQ(gen.tables.FinalGoodTris, Table(c.finalGoodTris));
  EXPECT_TRUE(gen.tables.NewGoodTris.empty());
  EXPECT_EQ(ctx.events(), ExpectedEvents(c));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinalTriangleBlocks,
    ::testing::Values(
        BlockCase{"OnlyTheLastCellHasTriangles", 2, 3, "M1,1 M2,1 M1,2 M2,2 M1,3 M2,3 1 2 3",
                  "M1,1 M2,1 M1,2 M2,2 M1,3 M2,3 1 2 3"},
        BlockCase{"AMarkerAsTheLastColumnAddsItselfOnly", 2, 1, "M1,1 1 2 3 M2,1",
                  "M1,1 1 2 3 M2,1"},
        BlockCase{"ACellWithoutMarkerStillGetsOne", 2, 2, "M1,1 1 2 3 M2,2 4 5 6",
                  "M1,1 1 2 3 M2,1 M1,2 M2,2 4 5 6"},
        BlockCase{"CellsComeInGridOrder", 2, 1, "M2,1 4 5 6 M1,1 1 2 3",
                  "M1,1 1 2 3 M2,1 4 5 6"},
        BlockCase{"TheFirstMarkerOfACellCounts", 1, 1, "M1,1 1 2 3 M1,1 4 5 6", "M1,1 1 2 3"},
        BlockCase{"AMarkerNotWrittenAsTheCellsEndsTheBlock", 1, 1, "M1,1 1 2 3 M01,1 4 5 6",
                  "M1,1 1 2 3"},
        BlockCase{"AMarkerBeyondTheGridEndsTheBlock", 2, 1, "M1,1 1 2 3 M3,1 4 5 6 M2,1 7 8 9",
                  "M1,1 1 2 3 M2,1 7 8 9"},
        BlockCase{"VerticesBeforeTheFirstMarkerBelongToNoCell", 1, 1, "1 2 3 M1,1 4 5 6",
                  "M1,1 4 5 6"},
        BlockCase{"ATableLaidOutAsTheResultStaysAsItIs", 2, 2,
                  "M1,1 1 2 3 M2,1 M1,2 4 5 6 7 8 9 M2,2 10 11 12",
                  "M1,1 1 2 3 M2,1 M1,2 4 5 6 7 8 9 M2,2 10 11 12"},
        BlockCase{"AMarkerWrittenOtherwiseIsWrittenAnew", 2, 1, "M1,1 1 2 3 M2,01 4 5 6",
                  "M1,1 1 2 3 M2,1"},
        BlockCase{"AColumnAfterTheLastBlockIsLeftOut", 1, 1, "M1,1 1 2 3 M1,2 4",
                  "M1,1 1 2 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test runs in its own empty temporary folder, so dump files can be read by name and
// fs::is_empty can prove that none was written.
class FinalTriangles : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::ScopedChdir cwd{dir.path()};
  Generation gen;
  RecordingRunContext ctx;
};

// Even with DebugOutput on, an empty input writes no dump, reports nothing and leaves the result
// empty.
TEST_F(FinalTriangles, AnEmptyTileGivesNothingAtAll) {
  gen.globals.LonImages = 2;
  gen.globals.LatImages = 2;
  gen.flags.DebugOutput = true;
  CreateFinalTriangles(gen, ctx);
  EXPECT_TRUE(gen.tables.FinalGoodTris.empty());
  EXPECT_TRUE(ctx.events().empty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// DSFIndex 1 names the dump dbg_finalgoodtris2.txt. The texts "1.5" and "100.0" come out as
// written, not reformatted, and a single "M2,1" still yields markers for both cells. Empty cells
// leave their blanks, so every line ends in spaces.
TEST_F(FinalTriangles, TheDumpHoldsEveryColumnAsItStands) {
  gen.globals.LonImages = 2;
  gen.globals.LatImages = 1;
  gen.DSFIndex = 1;
  gen.flags.DebugOutput = true;
  gen.tables.NewGoodTris = Table("M2,1 1.5 2 3");
  CreateFinalTriangles(gen, ctx);
  EXPECT_EQ(test::ReadLines("dbg_finalgoodtris2.txt"),
            (std::vector<std::string>{"Image 1 1     ", "Image 2 1     ",
                                      "1.5 0.5 100.0 -9999.000000000    ",
                                      "2 0.5 100.0 -9999.000000000    ",
                                      "3 0.5 100.0 -9999.000000000    "}));
}

TEST_F(FinalTriangles, GeneratedTablesComeOutAsBySearchingEveryMarker) {
  // The three routes get the same 400 generated tables; ASSERT stops at the first table that
  // differs and names its seed.
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    const test::RandomFinalTables tables = test::MakeRandomFinalTables(seed);
    Generation indexed, searched, spent;
    for (Generation* g : {&indexed, &searched, &spent}) {
      g->globals.LonImages = tables.columns;
      g->globals.LatImages = tables.rows;
      g->tables.NewGoodTris = tables.newGoodTris;
    }
    RecordingRunContext indexedCtx, searchedCtx, spentCtx;
    CreateFinalTriangles(indexed, indexedCtx);
    test::CreateFinalTrianglesBySearch(searched, searchedCtx);
    CreateFinalTrianglesFromSpentCut(spent, spentCtx);
    ASSERT_EQ(indexed.tables.FinalGoodTris, searched.tables.FinalGoodTris) << "seed " << seed;
    ASSERT_EQ(indexedCtx.events(), searchedCtx.events()) << "seed " << seed;
    ASSERT_EQ(spent.tables.FinalGoodTris, searched.tables.FinalGoodTris) << "seed " << seed;
    ASSERT_EQ(spentCtx.events(), searchedCtx.events()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace qlr
