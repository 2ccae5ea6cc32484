// The texture-coordinate and normal step finds cell blocks and places through indexes. On
// generated tiles of every shape, and on small tables of awkward texts and markers, it leaves
// every text of FinalGoodTris and the normal log exactly as the plain quadratic scan does, in
// each run mode.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "final_table_generator.h"
#include "mesh/image_marker.h"
#include "mesh/st_coords_and_normals.h"
#include "normals_by_scan.h"
#include "random_final_tables.h"
#include "project/numbers.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

struct IndexCase {
  const char* name;
  test::GeneratedTile tile;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

struct ModeCase {
  const char* mode;
  bool debug;
};

class NormalsIndex : public ::testing::TestWithParam<IndexCase> {};

void ExpectSameTables(const TwoDimStrArray& indexed, const TwoDimStrArray& scanned) {
  ASSERT_EQ(indexed.size(), scanned.size());
  for (std::size_t i = 0; i < indexed.size(); ++i) {
    for (std::size_t r = 0; r < PatchVertexValues; ++r)
      ASSERT_EQ(indexed[i][r].str(), scanned[i][r].str()) << "column " << i << " row " << r;
  }
}

constexpr ModeCase kModes[] = {{"xplane", true}, {"batch", false}, {"ac3d", true}};

// What the step reads of a generation, for a run in the mode.
void CopyForRun(const Generation& from, const ModeCase& mode, Generation& to) {
  to.settings = from.settings;
  to.globals = from.globals;
  to.tables.FinalGoodTris = from.tables.FinalGoodTris;
  to.flags.RunMode = mode.mode;
  to.flags.DebugOutput = mode.debug;
}

// Runs the step and the scan on two copies of a generation and compares what they leave.
void ExpectTheScansResult(const Generation& start, const ModeCase& mode) {
  Generation indexed, scanned;
  CopyForRun(start, mode, indexed);
  CopyForRun(start, mode, scanned);
  RecordingRunContext ctx;

  SetSTCoordsAndNormals(indexed, ctx);
  test::SetSTCoordsAndNormalsByScan(scanned);

  ExpectSameTables(indexed.tables.FinalGoodTris, scanned.tables.FinalGoodTris);
  EXPECT_EQ(indexed.NormalLog, scanned.NormalLog);
}

TEST_P(NormalsIndex, GivesEveryTextAndTheNormalLogAsTheScanDoes) {
  test::TempDir dir;
  test::ScopedChdir cwd(dir.path());
  Generation gen;
  test::GenerateFinalTable(GetParam().tile, gen);
  for (const ModeCase& mode : kModes) {
    SCOPED_TRACE(mode.mode);
    ExpectTheScansResult(gen, mode);
  }
  // Every vertex of the generated tiles lies in a cell's block, so none is left without one.
  gen.flags.RunMode = "batch";
  RecordingRunContext ctx;
  SetSTCoordsAndNormals(gen, ctx);
  for (const VertexColumn& column : gen.tables.FinalGoodTris) {
    if (IsImageMarker(column)) continue;
    ASSERT_NE(column[RowNormalX].Parse(), NoValue);
    ASSERT_NE(column[RowNormalZ].Parse(), NoValue);
  }
}

// Vertices of a few places on the edges and corners of cells an eighth or a quarter of a degree
// wide, their texts in many forms (and some no number at all), with missing, repeated and
// foreign markers, vertices outside every block and blocks that end in a partial triangle.
TEST(NormalsIndexOnAwkwardTables, GivesEveryTextAndTheNormalLogAsTheScanDoes) {
  test::TempDir dir;
  test::ScopedChdir cwd(dir.path());
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::RandomFinalTables tables = test::MakeRandomFinalTables(seed);
    Generation gen;
    test::UseImageGrid(gen, tables.columns, tables.rows, 10, -2, seed % 2 ? 0.125 : 0.25,
                       seed % 3 == 0);
    gen.tables.FinalGoodTris = std::move(tables.newGoodTris);
    TwoDimStrArray& table = gen.tables.FinalGoodTris;
    if (seed % 4 == 0 && !table.empty()) {  // a block that ends in a partial triangle
      table.erase(table.begin() + static_cast<std::ptrdiff_t>(seed * 7919 % table.size()));
    }
    for (const ModeCase& mode : kModes) {
      SCOPED_TRACE(mode.mode);
      ExpectTheScansResult(gen, mode);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    GeneratedTiles, NormalsIndex,
    ::testing::Values(
        IndexCase{"LinearCells", {.columns = 4, .rows = 3, .seed = 1}},
        IndexCase{"MercatorCells", {.columns = 3, .rows = 4, .mercator = true, .seed = 2}},
        IndexCase{"TextsThatDifferInFormOrByLessThanTheTolerance",
                  {.columns = 4, .rows = 3, .seed = 3, .varyTexts = true}},
        IndexCase{"TrianglesOverManyCellsAndTheirCorners",
                  {.columns = 6, .rows = 5, .lattice = 3, .seed = 4, .varyTexts = true}},
        IndexCase{"CellsNarrowerThanTwiceTheTolerance",
                  {.columns = 3, .rows = 2, .span = 1.5e-6, .lattice = 6, .seed = 5}},
        IndexCase{"OneCell", {.columns = 1, .rows = 1, .lattice = 12, .seed = 6}}),
    [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
