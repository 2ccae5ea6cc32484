// The tile loop of a new-mesh run: the steps in order with a cancel test before each, and what
// happens after every tile (debug dump of the normal log, raster clean-up, release of tables).

#include "output/new_mesh_tiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "output/output_fixtures.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

// Fixture for RunNewMeshTiles: two tiles at -90 and -89, each with a source DSF and a raster
// beside it in a folder of its own, run from the test directory so the debug dumps land there.
// Step builds a step that records its name and tile number, checks that the previous tile's
// FinalGoodTris was emptied, and leaves NewGoodTris and NormalLog filled. CancelingStep also sets
// CancelRequested, and FillFinal fills FinalGoodTris. Tests check which steps ran, which tables
// remain and which rasters and dumps exist afterwards.
class NewMeshTiles : public ::testing::Test {
 protected:
  NewMeshTiles() : chdir(run.dir.path()) {
    run.gen.settings.cmboVersion = Version11;
    for (int west : {-90, -89}) {
      run.AddTile(west, 33);
      // Each tile's source DSF lies in a folder of its own, with DSFTool's raster beside it.
      const fs::path dsf = run.dir / ("tile" + std::to_string(west)) / "+33-000.dsf";
      test::WriteFile(dsf, "XPLNEDSF");
      test::WriteFile(dsf.string() + ".txt.elevation.raw", "raster");
      // The last DSFFiles entry is the tile just added; pointing it at the source lets Raster find
      // the file beside it.
      run.gen.tiles.DSFFiles.back() = dsf.string();
    }
  }

  // DSFTool's raster of a tile's text: the DSF path with .txt.elevation.raw added.
  fs::path Raster(int tile) const {
    return fs::path(run.gen.tiles.DSFFiles[static_cast<std::size_t>(tile)] + ".txt.elevation.raw");
  }

  // A step that notes its name and tile, and leaves a table filled as a mesh step would.
  TileStep Step(const std::string& name) {
    return [this, name](Generation& gen, RunContext&) {
      calls.push_back(name + std::to_string(gen.DSFIndex + 1));
      EXPECT_TRUE(gen.tables.FinalGoodTris.empty()) << "the previous tile's tables were released";
      gen.tables.NewGoodTris.emplace_back();
      gen.NormalLog += name;
    };
  }
  TileStep CancelingStep(const std::string& name) {
    return [this, name](Generation& gen, RunContext& ctx) {
      Step(name)(gen, ctx);
      gen.flags.CancelRequested = true;
    };
  }
  TileStep FillFinal() {
    return [](Generation& gen, RunContext&) { gen.tables.FinalGoodTris.emplace_back(); };
  }

  test::OutputRun run;
  test::ScopedChdir chdir;
  std::vector<std::string> calls;
};

TEST_F(NewMeshTiles, StepsRunInOrderForEveryTileAndEachTileIsFinished) {
  const std::vector<TileStep> steps{Step("a"), Step("b"), FillFinal()};
  EXPECT_TRUE(RunNewMeshTiles(run.gen, run.ctx, steps));
  // FillFinal records nothing, so only a and b appear, once per tile; DSFIndex ends on the last
  // tile, 1.
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
  EXPECT_EQ(run.gen.DSFIndex, 1);
  EXPECT_TRUE(run.gen.tables.FinalGoodTris.empty());
  EXPECT_TRUE(run.gen.tables.NewGoodTris.empty());
  EXPECT_FALSE(fs::exists(Raster(0)));
  EXPECT_FALSE(fs::exists(Raster(1)));
  EXPECT_FALSE(fs::exists("dbg_triarray1.txt")) << "no dump outside debug output mode";
}

TEST_F(NewMeshTiles, CancelDuringAStepStopsBeforeTheNextOneAndLeavesTheTile) {
  const std::vector<TileStep> steps{Step("a"), CancelingStep("b"), Step("c")};
  run.gen.flags.DebugOutput = true;
  // A cancel in a step before the last stops with false and leaves the tile unfinished: tables and
  // raster kept, and no dump even in debug output mode.
  EXPECT_FALSE(RunNewMeshTiles(run.gen, run.ctx, steps));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
  EXPECT_FALSE(run.gen.tables.NewGoodTris.empty()) << "the tables are left to the end handler";
  EXPECT_TRUE(fs::exists(Raster(0)));
  EXPECT_FALSE(fs::exists("dbg_triarray1.txt"));
}

TEST_F(NewMeshTiles, CancelDuringTheLastStepFinishesTheTileAndStopsBeforeTheNext) {
  const std::vector<TileStep> steps{Step("a"), CancelingStep("z")};
  // A cancel in the last step still finishes tile 1, releasing its tables and removing its raster,
  // while tile 2 never starts and keeps its raster.
  EXPECT_FALSE(RunNewMeshTiles(run.gen, run.ctx, steps));
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "z1"}));
  EXPECT_TRUE(run.gen.tables.NewGoodTris.empty());
  EXPECT_FALSE(fs::exists(Raster(0)));
  EXPECT_TRUE(fs::exists(Raster(1)));
}

TEST_F(NewMeshTiles, CancelBeforeTheLoopRunsNoStep) {
  const std::vector<TileStep> steps{Step("a")};
  run.gen.flags.CancelRequested = true;
  EXPECT_FALSE(RunNewMeshTiles(run.gen, run.ctx, steps));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(fs::exists(Raster(0)));
}

TEST_F(NewMeshTiles, DebugOutputAppendsEachTilesNormalLogRunAfterRun) {
  const std::vector<TileStep> steps{Step("first "), Step("second")};
  run.gen.flags.DebugOutput = true;
  // Each run writes one dump per tile and appends to it, so each file holds both runs' logs;
  // NormalLog is emptied after every tile.
  RunNewMeshTiles(run.gen, run.ctx, steps);
  RunNewMeshTiles(run.gen, run.ctx, steps);
  EXPECT_EQ(test::ReadFile(run.dir / "dbg_triarray1.txt"), "first secondfirst second");
  EXPECT_EQ(test::ReadFile(run.dir / "dbg_triarray2.txt"), "first secondfirst second");
  EXPECT_TRUE(run.gen.NormalLog.empty());
  // Debug output mode keeps DSFTool's rasters.
  EXPECT_TRUE(fs::exists(Raster(0)));
}

// Two tiles of one ten-degree folder, each with the raster of a text that a debug output run
// kept: each tile's import still finds its own raster, and the clean-up after a tile takes only
// that tile's.
TEST_F(NewMeshTiles, EachTileOfAFolderFindsItsOwnRasterAndTakesOnlyThat) {
  // Both sources in one folder, named from DSFNames.
  for (std::size_t tile = 0; tile < 2; ++tile) {
    const fs::path dsf = run.dir / "+30-090" / (run.gen.tiles.DSFNames[tile] + ".dsf");
    test::WriteFile(dsf, "XPLNEDSF");
    test::WriteFile(dsf.string() + ".txt.elevation.raw", "raster");
    run.gen.tiles.DSFFiles[tile] = dsf.string();
  }
  std::vector<bool> rasterAtImport;
  const TileStep import = [&](Generation& gen, RunContext&) {
    rasterAtImport.push_back(fs::exists(Raster(gen.DSFIndex)));
  };
  EXPECT_TRUE(RunNewMeshTiles(run.gen, run.ctx, std::vector<TileStep>{import}));
  EXPECT_EQ(rasterAtImport, (std::vector<bool>{true, true}));
  EXPECT_FALSE(fs::exists(Raster(0)));
  EXPECT_FALSE(fs::exists(Raster(1)));
}

struct RasterCase {
  const char* name;
  int version;
  bool debugOutput;
  bool removed;
};

// Only versions 10 and 11 outside debug output mode remove the rasters.
const RasterCase kRasterCases[] = {
    {"XPlane11", Version11, false, true},
    {"XPlane10", Version10, false, true},
    {"XPlane9", Version9, false, false},
    {"XPlane8", Version8, false, false},
    {"XPlane11DebugOutput", Version11, true, false},
};

class RasterCleanup : public NewMeshTiles, public ::testing::WithParamInterface<RasterCase> {};

TEST_P(RasterCleanup, OnlyDSFToolsRastersOfTileTextsGoAndOnlyForVersions10And11) {
  const RasterCase& c = GetParam();
  run.gen.settings.cmboVersion = c.version;
  run.gen.flags.DebugOutput = c.debugOutput;
  const fs::path folder = Raster(0).parent_path();
  // Names near the raster's but not a tile text's raster, plus a folder ending .raw, must all
  // survive.
  for (const char* other : {"+33-000.dsf.txt", "keep.RAW", "keep.raw.bak", "other-program.raw"}) {
    test::WriteFile(folder / other, "x");
  }
  fs::create_directory(folder / "folder.raw");

  // No steps, so only the after-tile clean-up runs, once for each tile.
  RunNewMeshTiles(run.gen, run.ctx, {});
  EXPECT_EQ(fs::exists(Raster(0)), !c.removed);
  EXPECT_EQ(fs::exists(Raster(1)), !c.removed);
  for (const char* other :
       {"+33-000.dsf", "+33-000.dsf.txt", "keep.RAW", "keep.raw.bak", "other-program.raw", "folder.raw"}) {
    EXPECT_TRUE(fs::exists(folder / other)) << other;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RasterCleanup, ::testing::ValuesIn(kRasterCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
