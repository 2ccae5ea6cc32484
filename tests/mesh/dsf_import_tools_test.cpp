// The import end to end on generated X-Plane 10 tiles, through the DSFTool stand-in behind the
// wine shim and the real 7za: the installed tile comes out byte for byte as it was, under its
// own name, with nothing beside it but DSFTool's raster file (and the text in debug output
// mode), and the text's line ends change nothing.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "mesh/dsf_import.h"
#include "sample_run.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

std::set<std::string> FilesBeside(const std::string& tile) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(tile).parent_path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

double DoubleArea(const VertexColumn& a, const VertexColumn& b, const VertexColumn& c) {
  const double ax = a[RowLon].Parse(), ay = a[RowLat].Parse();
  return (b[RowLon].Parse() - ax) * (c[RowLat].Parse() - ay) -
         (c[RowLon].Parse() - ax) * (b[RowLat].Parse() - ay);
}

// Scoped DSFTOOL_CRLF=1: the stand-in then writes CR LF line ends, as DSFTool on Windows does.
class ScopedCrLf {
 public:
  ScopedCrLf() { setenv("DSFTOOL_CRLF", "1", 1); }
  ~ScopedCrLf() { unsetenv("DSFTOOL_CRLF"); }
};

class ImportWithTools : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::ProgramOnPath("7za").empty()) GTEST_SKIP() << "7za is not installed";
  }

  // Imports the one tile of a fresh installation; returns the tile's path.
  std::string Import(test::SampleRun& run, const std::string& name,
                     const std::vector<std::string>& options) {
    const fs::path xplane = dir / name;
    std::vector<std::string> all = {"--version",   "10",      "--west", "0",       "--east",
                                    "1",           "--south", "0",      "--north", "1",
                                    "--triangles", "6000",    "--seed", "4"};
    all.insert(all.end(), options.begin(), options.end());
    EXPECT_EQ(test::MakeSampleInstallation(xplane, all), 0);
    EXPECT_TRUE(run.SetUp(xplane, {"0.3", "0.7", "0.2", "0.6"})) << run.failure();
    const std::string tile = run.gen.tiles.DSFFiles.at(0);
    const std::string before = test::ReadFile(tile);
    ReadDSFTriangles(run.gen, run.ctx);
    EXPECT_EQ(test::ReadFile(tile), before) << name << ": the installed tile is unchanged";
    return tile;
  }

  test::TempDir dir;
  test::ScopedChdir cwd{dir.path()};
  test::ScopedPathPrepend path{QUILLMERE_TOOLS_DIR};
};

TEST_F(ImportWithTools, PackedPlainAndCrLfTilesGiveTheSameTables) {
  test::SampleRun packed, plain, crlf;
  const std::string packedTile = Import(packed, "packed", {"--packed"});
  EXPECT_EQ(FilesBeside(packedTile),
            (std::set<std::string>{"+00+000.dsf", "+00+000.dsf.txt.elevation.raw"}));
  EXPECT_NE(test::ReadFile(packedTile).substr(0, 8), "XPLNEDSF");
  EXPECT_EQ(packed.ctx.logLines().at(packed.ctx.logLines().size() - 3),
            "Converting original DSF 1");

  const std::string plainTile = Import(plain, "plain", {"--plain"});
  EXPECT_EQ(FilesBeside(plainTile),
            (std::set<std::string>{"+00+000.dsf", "+00+000.dsf.txt.elevation.raw"}));
  {
    ScopedCrLf crlfText;
    Import(crlf, "crlf", {"--packed"});
  }

  const TileTables& t = packed.gen.tables;
  ASSERT_FALSE(t.BadEdgeTris.empty());
  ASSERT_GT(t.PlanePoints.size(), 3 * t.BadEdgeTris.size());
  for (const test::SampleRun* other : {&plain, &crlf}) {
    const TileTables& o = other->gen.tables;
    EXPECT_EQ(o.PointIndex, t.PointIndex);
    EXPECT_EQ(o.BadEdgePointIndex, t.BadEdgePointIndex);
    EXPECT_TRUE(o.PlanePoints == t.PlanePoints);
    EXPECT_TRUE(o.BadEdgeTris == t.BadEdgeTris);
    EXPECT_EQ(o.TerrainDefCount, t.TerrainDefCount);
    EXPECT_EQ(o.LastTerrainDefLine, t.LastTerrainDefLine);
    ASSERT_EQ(o.DSFLines.size(), t.DSFLines.size());
  }
  std::size_t textBytes = 0;
  for (std::size_t i = 0; i < crlf.gen.tables.DSFLines.size(); ++i)
    textBytes += crlf.gen.tables.DSFLines[i].size();
  EXPECT_EQ(crlf.gen.tables.DSFLines.byteSize(), textBytes + 2 * crlf.gen.tables.DSFLines.size())
      << "the stand-in wrote CR LF line ends";
  EXPECT_EQ(t.TerrainDefCount, 7);  // water and five land terrains

  // The generated triangles cover the tile once, so those kept cover the area: their areas add
  // up to at least the area's.
  double area = 0;
  for (std::size_t i = 0; i < t.PlanePoints.size(); i += 3) {
    area += std::fabs(DoubleArea(t.PlanePoints[i], t.PlanePoints[i + 1], t.PlanePoints[i + 2])) / 2;
    EXPECT_TRUE(
        t.DSFLines[static_cast<std::size_t>(t.PointIndex[i / 3])].starts_with("PATCH_VERTEX"));
  }
  EXPECT_GE(area, 0.4 * 0.4 - 1e-9);
  EXPECT_LT(area, 0.4 * 0.4 * 1.5);
}

TEST_F(ImportWithTools, DebugOutputKeepsTheTextAndTheNextRunReadsIt) {
  test::SampleRun first, second;
  first.gen.flags.DebugOutput = true;
  const std::string tile = Import(first, "debug", {"--packed"});
  EXPECT_EQ(FilesBeside(tile), (std::set<std::string>{"+00+000.dsf", "+00+000.dsf.txt",
                                                      "+00+000.dsf.txt.elevation.raw"}));
  EXPECT_TRUE(fs::exists("dbg_planepoints1.txt"));

  ASSERT_TRUE(second.SetUp(dir / "debug", {"0.3", "0.7", "0.2", "0.6"}));
  second.ctx.clearEvents();
  ReadDSFTriangles(second.gen, second.ctx);
  EXPECT_EQ(second.ctx.logLines(),
            (std::vector<std::string>{"Reading DSF 1", "Finding triangles within DSF 1"}));
  EXPECT_TRUE(second.gen.tables.PlanePoints == first.gen.tables.PlanePoints);
  EXPECT_EQ(FilesBeside(tile),
            (std::set<std::string>{"+00+000.dsf", "+00+000.dsf.txt.elevation.raw"}));
}

}  // namespace
}  // namespace qlr
