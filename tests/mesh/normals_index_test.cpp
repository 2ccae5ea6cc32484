// The texture-coordinate and normal step finds cell blocks and places through indexes. On
// generated tiles of every shape it leaves every text of FinalGoodTris and the normal log exactly
// as the plain quadratic scan does, in each run mode.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "final_table_generator.h"
#include "mesh/image_marker.h"
#include "mesh/st_coords_and_normals.h"
#include "normals_by_scan.h"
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

TEST_P(NormalsIndex, GivesEveryTextAndTheNormalLogAsTheScanDoes) {
  test::TempDir dir;
  test::ScopedChdir cwd(dir.path());
  for (const ModeCase& mode : {ModeCase{"xplane", true}, ModeCase{"batch", false},
                               ModeCase{"ac3d", true}}) {
    SCOPED_TRACE(mode.mode);
    Generation indexed;
    test::GenerateFinalTable(GetParam().tile, indexed);
    indexed.flags.RunMode = mode.mode;
    indexed.flags.DebugOutput = mode.debug;
    Generation scanned;
    test::GenerateFinalTable(GetParam().tile, scanned);
    scanned.flags.RunMode = mode.mode;
    scanned.flags.DebugOutput = mode.debug;
    RecordingRunContext ctx;

    SetSTCoordsAndNormals(indexed, ctx);
    test::SetSTCoordsAndNormalsByScan(scanned);

    ExpectSameTables(indexed.tables.FinalGoodTris, scanned.tables.FinalGoodTris);
    EXPECT_EQ(indexed.NormalLog, scanned.NormalLog);
    if (mode.mode == std::string("xplane")) {
      EXPECT_NE(indexed.NormalLog.find("NumTris = "), std::string::npos);
    }
    if (mode.mode == std::string("ac3d")) continue;
    for (const VertexColumn& column : indexed.tables.FinalGoodTris) {
      if (IsImageMarker(column)) continue;
      ASSERT_NE(column[RowNormalX].Parse(), NoValue);
      ASSERT_NE(column[RowNormalZ].Parse(), NoValue);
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
