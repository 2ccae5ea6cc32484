// The tile loop of an AC3D run: the steps in order with their cancel tests, the X-Plane 8/9 stop
// after the first import, a model only for tiles with final triangles, and the tables released
// after every tile.

#include "output/ac3d_tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "output/ac3d_fixtures.h"
#include "output/output_fixtures.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Three tiles under a 2 x 1 grid; the fake steps note their name and tile.
class AC3DTiles : public ::testing::Test {
 protected:
  AC3DTiles() : chdir(run.dir.path()) {
    run.Use(test::ExampleGridSettings(2, 1));
    run.gen.settings.cmboVersion = Version11;
    for (int west : {-89, -88, -87}) run.AddTile(west, 33);
  }

  TileStep Step(const std::string& name) {
    return [this, name](Generation& gen, RunContext&) {
      calls.push_back(name + std::to_string(gen.DSFIndex + 1));
      if (name == "import") {
        EXPECT_TRUE(gen.tables.FinalGoodTris.empty()) << "the previous tile's tables were released";
        EXPECT_TRUE(gen.tables.PlanePoints.empty());
      }
      gen.tables.PlanePoints.emplace_back();
    };
  }

  // The final triangles of a tile: one triangle in the first cell, or none at all when the tile
  // has no triangle in the area.
  TileStep Final(const std::string& name) {
    return [this, name](Generation& gen, RunContext& ctx) {
      Step(name)(gen, ctx);
      const int tile = gen.DSFIndex + 1;
      if (std::find(emptyTiles.begin(), emptyTiles.end(), tile) != emptyTiles.end()) return;
      const VertexColumn v = test::Vertex("-88.900000000", "33.100000000", "10.000000000");
      gen.tables.FinalGoodTris = test::PerImageTable(2, 1, {{{1, 1}, {v, v, v}}});
    };
  }

  // Sets the cancel flag at the given step of the given tile (as a click during that step).
  TileStep Canceling(TileStep step, const std::string& at) {
    return [this, step, at](Generation& gen, RunContext& ctx) {
      step(gen, ctx);
      if (calls.back() == at) gen.flags.CancelRequested = true;
    };
  }

  bool Run(const std::string& cancelAt = "") {
    const std::vector<TileStep> mesh{Canceling(Step("sort"), cancelAt),
                                     Canceling(Step("edge"), cancelAt),
                                     Canceling(Final("final"), cancelAt)};
    const AC3DTileSteps steps{Canceling(Step("import"), cancelAt),
                              Canceling(Step("raster"), cancelAt), mesh};
    return RunAC3DTiles(run.gen, run.ctx, steps);
  }

  std::vector<bool> Models() const {
    std::vector<bool> written;
    for (const char* name : {"Test_DSF1_AC3D.ac", "Test_DSF2_AC3D.ac", "Test_DSF3_AC3D.ac"}) {
      written.push_back(fs::exists(run.dir / name));
    }
    return written;
  }

  static Lines TileCalls(int tile) {
    Lines names;
    for (const char* step : {"import", "raster", "sort", "edge", "final"}) {
      names.push_back(step + std::to_string(tile));
    }
    return names;
  }

  test::OutputRun run;
  test::ScopedChdir chdir;
  Lines calls;
  std::vector<int> emptyTiles;
};

TEST_F(AC3DTiles, EveryTileRunsItsStepsAndTheMiddleTileWithoutTrianglesGetsNoModel) {
  emptyTiles = {2};
  // A model of an earlier run for the middle tile stays as it is.
  test::WriteFile(run.dir / "Test_DSF2_AC3D.ac", "earlier");
  EXPECT_TRUE(Run());

  Lines expected;
  for (int tile : {1, 2, 3}) {
    const Lines tileCalls = TileCalls(tile);
    expected.insert(expected.end(), tileCalls.begin(), tileCalls.end());
  }
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(Models(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(test::ReadFile(run.dir / "Test_DSF2_AC3D.ac"), "earlier");
  EXPECT_EQ(run.ctx.logLines(), (Lines{"Writing AC3D file 1", "AC3D file 1 = Test_DSF1_AC3D.ac",
                                       "Writing AC3D file 3", "AC3D file 3 = Test_DSF3_AC3D.ac"}));
  EXPECT_EQ(run.gen.AC3DFileName, "Test_DSF3_AC3D.ac");
  EXPECT_EQ(run.gen.DSFIndex, 2);
  EXPECT_TRUE(run.gen.tables.PlanePoints.empty());
  EXPECT_TRUE(run.gen.tables.FinalGoodTris.empty());
}

struct VersionCase {
  const char* name;
  int version;
};

class AC3DTilesOfVersion : public AC3DTiles, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(AC3DTilesOfVersion, StopsAfterTheFirstImportWithoutAModel) {
  run.gen.settings.cmboVersion = GetParam().version;
  EXPECT_FALSE(Run());
  EXPECT_EQ(calls, Lines{"import1"});
  EXPECT_EQ(Models(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(run.ctx.logLines().empty());
  EXPECT_FALSE(run.gen.tables.PlanePoints.empty()) << "the tables are left to the end handler";
}

INSTANTIATE_TEST_SUITE_P(Versions, AC3DTilesOfVersion,
                         ::testing::Values(VersionCase{"XPlane8", Version8},
                                           VersionCase{"XPlane9", Version9}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CancelCase {
  const char* name;
  const char* at;  // the step during which Cancel is clicked
  Lines calls;
  std::vector<bool> models;
};

const CancelCase kCancelCases[] = {
    {"DuringTheImport", "import1", {"import1"}, {false, false, false}},
    {"DuringTheRaster", "raster1", {"import1", "raster1"}, {false, false, false}},
    {"DuringAMeshStep", "edge1", {"import1", "raster1", "sort1", "edge1"}, {false, false, false}},
    // The model is written without a further test; the next tile stops at its first one.
    {"DuringTheLastStep", "final1", {"import1", "raster1", "sort1", "edge1", "final1"},
     {true, false, false}},
    {"DuringTheSecondTile", "sort2",
     {"import1", "raster1", "sort1", "edge1", "final1", "import2", "raster2", "sort2"},
     {true, false, false}},
};

class AC3DTilesCanceled : public AC3DTiles, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(AC3DTilesCanceled, StopsAtTheNextTest) {
  const CancelCase& c = GetParam();
  EXPECT_FALSE(Run(c.at));
  EXPECT_EQ(calls, c.calls);
  EXPECT_EQ(Models(), c.models);
}

INSTANTIATE_TEST_SUITE_P(Cases, AC3DTilesCanceled, ::testing::ValuesIn(kCancelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AC3DTiles, CancelBeforeTheLoopRunsNoStep) {
  run.gen.flags.CancelRequested = true;
  EXPECT_FALSE(Run());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Models(), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace qlr
