/*
 * Tests DSFPath, which gives where a tile's DSF lies, without ".dsf", for the chosen X-Plane
 * version and path kind. The fixture builds a tool setup with an X-Plane folder, moves into its
 * working directory and names the scenery. Tests then add the tile to more and more folders with
 * Add. Because each newly added folder becomes the answer, the order of the expectations gives the
 * order of the search. When nothing is found, a fixed fallback path is returned rather than an
 * empty string.
 */
#include "project/dsf_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "project/project_fixtures.h"

namespace qlr {
namespace {

// The tile +33-089 in the folder +30-090 throughout.
constexpr double kLon = -89;
// Floored to tens, latitude 33 gives 30 and longitude -89 gives -90, hence the folder +30-090.
constexpr double kLat = 33;
const std::string kTile = "+33-089";
const std::string kFolder = "+30-090";

class DSFPathTest : public ::testing::Test {
 protected:
  // Members start in declaration order, so tools_ exists before chdir_ uses its working directory.
  DSFPathTest() : chdir_(tools_.workDir()) { settings_.txtSceneryName = "Testland"; }

  std::string Path(DSFPathKind kind = DSFPathKind::Path) {
    return DSFPath(settings_, tools_.paths(), kLon, kLat, kind);
  }
  std::string XP() const { return tools_.paths().XPlanePath; }
  // Puts the tile in a folder of the installation; returns the expected path without ".dsf".
  std::string Add(const std::string& folder) {
    tools_.AddXPlaneFile(folder + "/" + kTile + ".dsf");
    return XP() + "/" + folder + "/" + kTile;
  }

  test::ToolSetup tools_;
  test::ScopedChdir chdir_;
  Settings settings_;
};

// The search order for version 11: the working directory, then the Global Scenery base, then its
// ten-degree folder, then the X-Plane 11 Global Scenery fallback.
TEST_F(DSFPathTest, Version11SearchesTheGlobalSceneryFolderThenItsTenDegreeFolder) {
  settings_.cmboVersion = Version11;
  const std::string fallback =
      XP() + "/Global Scenery/X-Plane 11 Global Scenery/Earth nav data/" + kFolder + "/" + kTile;
  // Even with no file anywhere, the fallback path is returned.
  EXPECT_EQ(Path(), fallback) << "found nowhere";

  // A real installation keeps its tiles in the fallback folder.
  Add("Global Scenery/X-Plane 11 Global Scenery/Earth nav data/" + kFolder);
  EXPECT_EQ(Path(), fallback);

  const std::string inTenDegreeFolder = Add("Global Scenery/" + kFolder);
  EXPECT_EQ(Path(), inTenDegreeFolder);
  const std::string inBase = Add("Global Scenery");
  EXPECT_EQ(Path(), inBase);

  // A tile in the working directory wins over the installation.
  test::WriteFile(tools_.workDir() / (kTile + ".dsf"), "XPLNEDSF");
  // A tile in the working directory is given as the bare relative name.
  EXPECT_EQ(Path(), kTile);
}

TEST_F(DSFPathTest, Version10AlsoSearchesItsPackagesInOrder) {
  settings_.cmboVersion = Version10;
  EXPECT_EQ(Path(), XP() + "/Global Scenery/X-Plane 10 Global Scenery/Earth nav data/" + kFolder +
                        "/" + kTile);

  // Each later Add wins over the one before it. So the ten-degree folder is searched before Bug
  // Fixes, Bug Fixes before Extra Islands, Extra Islands before Recuts 1030, and Recuts 1030
  // before the fallback.
  const std::string recuts = Add("Global Scenery/Recuts 1030/Earth nav data/" + kFolder);
  EXPECT_EQ(Path(), recuts);
  const std::string islands = Add("Global Scenery/Extra Islands/Earth nav data/" + kFolder);
  EXPECT_EQ(Path(), islands);
  const std::string fixes = Add("Global Scenery/Bug Fixes/Earth nav data/" + kFolder);
  EXPECT_EQ(Path(), fixes);
  const std::string inTenDegreeFolder = Add("Global Scenery/" + kFolder);
  EXPECT_EQ(Path(), inTenDegreeFolder);
}

TEST_F(DSFPathTest, Version11DoesNotSearchTheVersion10Packages) {
  settings_.cmboVersion = Version11;
  Add("Global Scenery/Extra Islands/Earth nav data/" + kFolder);
  EXPECT_EQ(Path(), XP() + "/Global Scenery/X-Plane 11 Global Scenery/Earth nav data/" + kFolder +
                        "/" + kTile);
}

// The choice between Custom Scenery and Global Scenery depends only on whether the Global Scenery
// folder exists. The overlay kind follows the same choice.
TEST_F(DSFPathTest, Version9UsesGlobalSceneryWhenItExistsElseCustomScenery) {
  settings_.cmboVersion = Version9;
  EXPECT_EQ(Path(),
            XP() + "/Custom Scenery/-global terrain-/Earth nav data/" + kFolder + "/" + kTile);
  EXPECT_EQ(Path(DSFPathKind::Overlay),
            XP() + "/Custom Scenery/-global overlays-/Earth nav data/" + kFolder + "/" + kTile);

  std::filesystem::create_directories(XP() + "/Global Scenery");
  EXPECT_EQ(Path(),
            XP() + "/Global Scenery/-global terrain-/Earth nav data/" + kFolder + "/" + kTile);
  EXPECT_EQ(Path(DSFPathKind::Overlay),
            XP() + "/Global Scenery/-global overlays-/Earth nav data/" + kFolder + "/" + kTile);
}

TEST_F(DSFPathTest, Version8HasOneFixedPlace) {
  settings_.cmboVersion = Version8;
  // No search: a tile in the working directory plays no part.
  test::WriteFile(tools_.workDir() / (kTile + ".dsf"), "XPLNEDSF");
  EXPECT_EQ(Path(), XP() + "/Resources/default scenery/DSF 820 Earth/Earth nav data/" + kFolder +
                        "/" + kTile);
}

// Folder and File always give bare names. Overlay gives the bare tile name for every version
// except 9, whose overlay path is checked above.
TEST_F(DSFPathTest, NamesFoldersAndOverlaysOfOtherVersions) {
  for (const int version : {Version8, Version9, Version10, Version11}) {
    settings_.cmboVersion = version;
    EXPECT_EQ(Path(DSFPathKind::Folder), kFolder) << version;
    EXPECT_EQ(Path(DSFPathKind::File), kTile) << version;
    if (version != Version9) {
      EXPECT_EQ(Path(DSFPathKind::Overlay), kTile) << version;
    }
  }
}

// NewBlock looks under Custom Scenery/<txtSceneryName>. For version 11 its fallback adds the
// X-Plane 11 Global Scenery package, and a tile already in the scenery's own ten-degree folder
// wins over that fallback.
TEST_F(DSFPathTest, NewBlockLooksInTheScenerysOwnTree) {
  const std::string own = "Custom Scenery/Testland/Earth nav data";
  settings_.cmboVersion = Version8;
  EXPECT_EQ(Path(DSFPathKind::NewBlock), XP() + "/" + own + "/" + kFolder + "/" + kTile);

  settings_.cmboVersion = Version11;
  EXPECT_EQ(
      Path(DSFPathKind::NewBlock),
      XP() + "/" + own + "/X-Plane 11 Global Scenery/Earth nav data/" + kFolder + "/" + kTile);
  const std::string written = Add(own + "/" + kFolder);
  EXPECT_EQ(Path(DSFPathKind::NewBlock), written);
}

TEST_F(DSFPathTest, BackslashesBecomeSlashes) {
  // The X-Plane folder written with a backslash before its last part still leads to the tile.
  std::string xp = XP();
  // Replacement starts at the last '/', so only that separator changes: "/tmp/a/xp" becomes
  // "/tmp/a\xp".
  std::replace(xp.begin() + static_cast<std::ptrdiff_t>(xp.rfind('/')), xp.end(), '/', '\\');
  ToolPaths paths = tools_.paths();
  paths.XPlanePath = xp;
  settings_.cmboVersion = Version11;
  const std::string found = Add("Global Scenery/" + kFolder);
  EXPECT_EQ(DSFPath(settings_, paths, kLon, kLat, DSFPathKind::Path), found);

  settings_.cmboVersion = Version8;
  // No file lookup happens for version 8, yet the drive path still comes back with forward
  // slashes.
  paths.XPlanePath = "C:\\X-Plane 8";
  EXPECT_EQ(DSFPath(settings_, paths, kLon, kLat, DSFPathKind::Path),
            "C:/X-Plane 8/Resources/default scenery/DSF 820 Earth/Earth nav data/+30-090/+33-089");
}

}  // namespace
}  // namespace qlr
