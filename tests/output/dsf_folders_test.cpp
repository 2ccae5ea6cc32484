// The scenery's Earth nav data tree for a tile, and the tile's DSF base path.

#include "output/dsf_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "output/output_fixtures.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<LogEntry>;

class DSFFolders : public ::testing::Test {
 protected:
  // Two tiles side by side, both in the 10-degree block +30-090; DSFIndex picks which one a call
  // works on.
  DSFFolders() {
    run.Use(test::ExampleGridSettings(1, 1));
    run.AddTile(-89, 33);
    run.AddTile(-88, 33);
  }

  // The DSF base path is the tile's name without an extension.
  std::string Base(const std::string& tile) const {
    return run.XPlane() + "/Custom Scenery/Test/Earth nav data/+30-090/" + tile;
  }

  test::OutputRun run;
};

TEST_F(DSFFolders, FirstTileCreatesTheWholeTreeQuietly) {
  EXPECT_EQ(CreateDSFFolders(run.gen, run.ctx), Base("+33-089"));
  // Not even a progress message is logged when the tree is made.
  EXPECT_TRUE(run.ctx.events().empty());
  for (const char* folder : {"", "Earth nav data", "textures", "Earth nav data/+30-090"}) {
    EXPECT_TRUE(fs::is_directory(run.SceneryFolder() / folder)) << folder;
  }
}

TEST_F(DSFFolders, SecondTileOfTheBlockFindsEverythingThere) {
  CreateDSFFolders(run.gen, run.ctx);
  // The second tile uses the block folder the first call made, so nothing fails and nothing is
  // logged.
  run.gen.DSFIndex = 1;
  EXPECT_EQ(CreateDSFFolders(run.gen, run.ctx), Base("+33-088"));
  EXPECT_TRUE(run.ctx.events().empty());
}

TEST_F(DSFFolders, MissingCustomSceneryLogsAllFourInOrderAndStillGivesThePath) {
  fs::remove_all(run.dir / "X-Plane/Custom Scenery");
  // Each level fails in turn, yet the path is still returned for the caller to use.
  EXPECT_EQ(CreateDSFFolders(run.gen, run.ctx), Base("+33-089"));
  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Failed to create scenery directory", true},
                                           {"Failed to create Earth nav data directory", true},
                                           {"Failed to create DSF texture directory", true},
                                           {"Failed to create DSF folder directory", true}}));
}

TEST_F(DSFFolders, FileInPlaceOfTheTexturesFolderFailsOnlyThatFolder) {
  // A plain file where the textures folder belongs fails only that folder; the Earth nav data
  // branch is still made.
  test::WriteFile(run.SceneryFolder() / "textures", "not a folder");
  CreateDSFFolders(run.gen, run.ctx);
  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Failed to create DSF texture directory", true}}));
  EXPECT_TRUE(fs::is_directory(run.SceneryFolder() / "Earth nav data/+30-090"));
}

TEST_F(DSFFolders, BackslashOfTheSceneryNameIsAFolderSeparator) {
  run.gen.settings.txtSceneryName = "Area\\Part";
  EXPECT_EQ(CreateDSFFolders(run.gen, run.ctx), run.XPlane() + "/Custom Scenery/Area/Part/Earth nav data/+30-090/+33-089");
  // One level at a time: without the parent folder "Area" nothing below it can be made.
  EXPECT_EQ(run.ctx.logEntries().size(), 4u);
  EXPECT_FALSE(fs::exists(run.dir / "X-Plane/Custom Scenery/Area"));

  // Events are cleared so the second call's log is checked alone.
  run.ctx.clearEvents();
  fs::create_directory(run.dir / "X-Plane/Custom Scenery/Area");
  CreateDSFFolders(run.gen, run.ctx);
  EXPECT_TRUE(run.ctx.events().empty());
  EXPECT_TRUE(fs::is_directory(run.dir / "X-Plane/Custom Scenery/Area/Part/Earth nav data/+30-090"));
}

TEST_F(DSFFolders, TrailingSeparatorOfTheXPlanePathIsKept) {
  // The trailing backslash becomes a separator of its own, so the path holds "//"; the folders are
  // still made.
  run.gen.paths.XPlanePath += "\\";
  EXPECT_EQ(CreateDSFFolders(run.gen, run.ctx),
            run.XPlane() + "//Custom Scenery/Test/Earth nav data/+30-090/+33-089");
  EXPECT_TRUE(run.ctx.events().empty());
  EXPECT_TRUE(fs::is_directory(run.SceneryFolder() / "Earth nav data/+30-090"));
}

}  // namespace
}  // namespace qlr
