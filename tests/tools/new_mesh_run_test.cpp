// New-mesh runs from end to end on generated X-Plane 9, 10 and 11 installations, through the
// stand-in DSFTool behind the wine shim and the real 7za: the new tile converts back, covers its
// square exactly once, keeps the old ground under overlay patches, and leaves the installation's
// own files as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "output/xplane_driver.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"
#include "tools/run_program.h"
#include "tools/tile_cover.h"
#include "tools/tile_triangles.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

struct RunCase {
  const char* name;
  int version;  // the item index of the version list
  bool packed;
};

std::string RunCaseName(const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; }

// Every file under a folder with its bytes, by path relative to the folder.
Files Snapshot(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), folder).string()] = test::ReadFile(entry.path());
    }
  }
  return files;
}

// Twice the image area, 0.5 by 0.4 degrees, in square billionths of a degree.
constexpr std::int64_t kAreaDoubleArea = 2 * (dsf::kUnit / 2) * (dsf::kUnit * 2 / 5);

std::int64_t SummedDoubleArea(const std::vector<test::TextTriangle>& triangles) {
  std::int64_t sum = 0;
  for (const test::TextTriangle& t : triangles) sum -= test::DoubleArea(t);
  return sum;
}

// The triangles whose centre lies inside the image area.
std::vector<test::TextTriangle> InsideTheArea(const std::vector<test::TextTriangle>& triangles) {
  const auto inside = [](dsf::Fixed value, double low, double high) {
    const double degrees = static_cast<double>(value) / 3.0 / static_cast<double>(dsf::kUnit);
    return degrees > low && degrees < high;
  };
  std::vector<test::TextTriangle> found;
  for (const test::TextTriangle& t : triangles) {
    if (inside(t[0].lon + t[1].lon + t[2].lon, -89.8, -89.3) && inside(t[0].lat + t[1].lat + t[2].lat, 33.2, 33.6)) {
      found.push_back(t);
    }
  }
  return found;
}

bool IsSevenZipArchive(const fs::path& file) { return test::ReadFile(file).starts_with("7z\xBC\xAF\x27\x1C"); }

// A generated installation, a run over it and what the checks need.
class NewMeshRunFixture : public ::testing::Test {
 protected:
  NewMeshRunFixture() : chdir(Work()) {}

  fs::path Work() {
    fs::create_directories(dir / "work");
    return dir / "work";
  }

  // One tile, 90 W to 89 W and 33 N to 34 N, of small triangles next to the image area.
  void Install(const RunCase& c) {
    const char* versions[] = {"8", "9", "10", "11"};
    Install({"--version", versions[c.version], "--west", "-90", "--south", "33", "--east", "-89",
             "--north", "34", "--triangles", "3000", "--seed", "7", c.packed ? "--packed" : "--plain"});
  }

  // An installation made by make-sample-xplane with the given options.
  void Install(std::vector<std::string> options) {
    options.insert(options.begin(), {"--output", xplane.string()});
    const test::ProgramResult made = test::RunProgram(test::ToolPath("make-sample-xplane"), options);
    ASSERT_EQ(made.status, 0) << made.output;
    fs::create_directories(xplane / "Custom Scenery");
  }

  // 2 x 2 images over 89.8 W to 89.3 W and 33.2 N to 33.6 N: every image lies in the tile.
  void Configure(const RunCase& c) {
    Settings& s = ctx.settings;
    s.txtSceneryName = "Test";
    s.txtLonImages = "2";
    s.txtLatImages = "2";
    s.cmboCoordinates = CoordinatesEntireArea;
    s.txtLonWest = "-89.8";
    s.txtLonEast = "-89.3";
    s.txtLatSouth = "33.2";
    s.txtLatNorth = "33.6";
    s.cmboMethod = MethodNewMesh;
    s.cmboVersion = c.version;
    s.chkCoverWater = true;
    ctx.paths.XPlanePath = xplane.string();
    ctx.paths.DSFToolPath = test::ToolPath("dsftool");
    ctx.paths.SevenZipPath = "/usr/bin/7za";
  }

  void Run() {
    GenerateXPlane(gen, ctx);
    const std::vector<std::string> lines = ctx.logLines();
    ASSERT_GE(lines.size(), 2u);
    ASSERT_TRUE(lines[lines.size() - 2].starts_with("Done in ")) << lines[lines.size() - 2];
  }

  fs::path OutputDSF(const std::string& tile = "+33-090") const {
    return xplane / "Custom Scenery/Test/Earth nav data/+30-090" / (tile + ".dsf");
  }

  // DSFTool's text of a written DSF, unpacked first when it is a 7z archive.
  std::string TextOf(const fs::path& dsf) {
    fs::path plain = dsf;
    if (IsSevenZipArchive(dsf)) {
      const fs::path unpacked = dir / "unpacked";
      fs::remove_all(unpacked);
      fs::create_directories(unpacked);
      const test::ProgramResult result =
          test::RunProgram("/usr/bin/7za", {"e", "-y", "-o" + unpacked.string(), dsf.string()});
      EXPECT_EQ(result.status, 0) << result.output;
      EXPECT_EQ(std::distance(fs::directory_iterator(unpacked), fs::directory_iterator{}), 1);
      plain = fs::directory_iterator(unpacked)->path();
    }
    const fs::path text = dir / "written.txt";
    const test::ProgramResult converted =
        test::RunProgram(test::ToolPath("dsftool"), {"--dsf2text", plain.string(), text.string()});
    EXPECT_EQ(converted.status, 0) << converted.output;
    const std::vector<std::string> lines = test::ReadLines(text);
    EXPECT_EQ(lines.empty() ? std::string() : lines.back(), "# Result code: 0");
    return test::ReadFile(text);
  }

  // The installed tile's text, from a second installation made with the same options, which
  // leaves DSFTool's text beside its tile.
  std::string OriginalText(const RunCase& c) {
    const fs::path copy = dir / "copy";
    const char* versions[] = {"8", "9", "10", "11"};
    const test::ProgramResult made = test::RunProgram(
        test::ToolPath("make-sample-xplane"),
        {"--output", copy.string(), "--version", versions[c.version], "--west", "-90", "--south", "33", "--east",
         "-89", "--north", "34", "--triangles", "3000", "--seed", "7", "--plain", "--text"});
    EXPECT_EQ(made.status, 0) << made.output;
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
      const std::string name = entry.path().filename().string();
      if (name == "+33-090.dsf.txt" && entry.path().string().find("verlay") == std::string::npos) {
        return test::ReadFile(entry.path());
      }
    }
    ADD_FAILURE() << "no tile text in " << copy;
    return {};
  }

  void ExpectCoversTheTileOnce(const std::vector<test::TextTriangle>& triangles, int west = -90, int south = 33) {
    for (const std::string& problem : test::TileCoverProblems(triangles, west, south)) ADD_FAILURE() << problem;
  }

  test::TempDir dir;
  fs::path xplane = dir / "X-Plane";
  test::ScopedChdir chdir;
  test::ScopedPathPrepend toolsOnPath{QUILLMERE_TOOLS_DIR};
  RecordingRunContext ctx;
  Generation gen;
};

class NewMeshRun : public NewMeshRunFixture, public ::testing::WithParamInterface<RunCase> {};

// The images replace the ground: old ground outside the area and the new patches inside cover
// the tile exactly once; the installation's own files stay as they were, and only the scenery's
// folders are added.
TEST_P(NewMeshRun, ReplacesTheGroundInsideTheArea) {
  const RunCase& c = GetParam();
  Install(c);
  Configure(c);
  const Files before = Snapshot(xplane);
  Run();

  // X-Plane 10 and 11 get a packed tile, whatever form the installed one had.
  EXPECT_EQ(IsSevenZipArchive(OutputDSF()), c.version == Version10 || c.version == Version11);
  const std::string text = TextOf(OutputDSF());
  const std::vector<test::TextTriangle> ground = test::PatchTriangles(text, 1);
  ExpectCoversTheTileOnce(ground);
  // Inside the area lies only new ground, on the images' own terrains.
  EXPECT_EQ(SummedDoubleArea(InsideTheArea(ground)), kAreaDoubleArea);
  EXPECT_NE(text.find("TERRAIN_DEF terrain/Test_2_2.ter"), std::string::npos);

  const Files after = Snapshot(xplane);
  for (const auto& [path, bytes] : before) {
    const auto it = after.find(path);
    ASSERT_NE(it, after.end()) << path << " was removed";
    EXPECT_TRUE(it->second == bytes) << path << " was changed";
  }
  for (const auto& [path, bytes] : after) {
    if (before.contains(path)) continue;
    const bool ours = path.starts_with("Custom Scenery/Test/") ||
                      path.starts_with("Custom Scenery/0QLRexcludes0/") ||
                      (c.version == Version9 && path.starts_with("Custom Scenery/0QLRoverlays0/"));
    EXPECT_TRUE(ours) << path << " was added";
  }
  EXPECT_TRUE(after.contains("Custom Scenery/0QLRexcludes0/Earth nav data/+30-090/+33-090.dsf"));
  EXPECT_EQ(after.contains("Custom Scenery/0QLRoverlays0/Earth nav data/+30-090/+33-090.dsf"),
            c.version == Version9);
}

// With overlays the old ground stays whole and the images lie on top as overlay patches.
TEST_P(NewMeshRun, OverlayPatchesKeepTheOldGround) {
  const RunCase& c = GetParam();
  Install(c);
  Configure(c);
  gen.flags.UseOverlays = true;
  gen.flags.PatchFlags = "2";
  Run();

  const std::string text = TextOf(OutputDSF());
  ExpectCoversTheTileOnce(test::PatchTriangles(text, 1));
  // The new overlay patches add exactly the image area to what the tile already laid over its
  // ground with overlay flags.
  const std::string original = OriginalText(c);
  EXPECT_EQ(SummedDoubleArea(test::PatchTriangles(text, 2)) - SummedDoubleArea(test::PatchTriangles(original, 2)),
            kAreaDoubleArea);
}

// A second block over a tile that an earlier run rebuilt reads that run's own tile.
TEST_P(NewMeshRun, ANewBlockBuildsOnTheEarlierRun) {
  const RunCase& c = GetParam();
  Install(c);
  Configure(c);
  Run();
  const std::string first = TextOf(OutputDSF());

  ctx.settings.chkNewBlock = true;
  ctx.settings.txtSceneryName = "Test";
  ctx.settings.txtLonWest = "-89.2";
  ctx.settings.txtLonEast = "-89.1";
  Run();
  const std::vector<std::string> lines = ctx.logLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "DSF 1 = " + OutputDSF().string()), lines.end());
  const std::string second = TextOf(OutputDSF());
  EXPECT_NE(second, first);
  ExpectCoversTheTileOnce(test::PatchTriangles(second, 1));
}

// Outside programs that fail the way a user's may: DSFTool refusing the text or exiting 0
// without a DSF, 7-Zip unable to pack. What earlier runs wrote stays as it was.
struct FailingToolCase {
  const char* name;
  const char* dsfTool;     // the script's body; REAL is the stand-in, 7ZA the real 7za
  const char* sevenZip;
  std::vector<std::string> errors;
  bool tileKept;           // the earlier new tile stays byte for byte
  bool exclusionKept;      // the exclusion DSF stays byte for byte (else it gains this run's line)
};

std::string FailingToolCaseName(const ::testing::TestParamInfo<FailingToolCase>& info) { return info.param.name; }

class NewMeshRunWithFailingTools : public NewMeshRunFixture,
                                   public ::testing::WithParamInterface<FailingToolCase> {
 protected:
  std::string Script(const std::string& name, std::string body) {
    for (const auto& [word, program] : {std::pair<std::string, std::string>{"REAL", test::ToolPath("dsftool")},
                                        std::pair<std::string, std::string>{"7ZA", "/usr/bin/7za"}}) {
      for (std::size_t at = body.find(word); at != std::string::npos; at = body.find(word)) {
        body.replace(at, word.size(), "\"" + program + "\"");
      }
    }
    const fs::path path = dir / name;
    test::WriteFile(path, "#!/bin/sh\n" + body + "\n");
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
  }
};

TEST_P(NewMeshRunWithFailingTools, KeepWhatEarlierRunsWrote) {
  const FailingToolCase& c = GetParam();
  const RunCase version{"XPlane10Packed", Version10, true};
  Install(version);
  Configure(version);
  Run();
  const fs::path exclusion = xplane / "Custom Scenery/0QLRexcludes0/Earth nav data/+30-090/+33-090.dsf";
  const std::string earlierTile = test::ReadFile(OutputDSF());
  const std::string earlierExclusion = test::ReadFile(exclusion);

  ctx.paths.DSFToolPath = Script("dsftool", c.dsfTool);
  ctx.paths.SevenZipPath = Script("7za", c.sevenZip);
  Run();

  const std::vector<std::string> status = ctx.statusLines();
  for (const std::string& error : c.errors) {
    EXPECT_NE(std::find(status.begin(), status.end(), error), status.end()) << error;
  }
  EXPECT_EQ(test::ReadFile(OutputDSF()) == earlierTile, c.tileKept);
  EXPECT_EQ(test::ReadFile(exclusion) == earlierExclusion, c.exclusionKept);
  // Whatever happened, the tile there converts back whole.
  ExpectCoversTheTileOnce(test::PatchTriangles(TextOf(OutputDSF()), 1));
  for (const auto& entry : fs::directory_iterator(OutputDSF().parent_path())) {
    EXPECT_EQ(entry.path().filename(), "+33-090.dsf") << "left behind: " << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewMeshRunWithFailingTools,
    ::testing::Values(
        FailingToolCase{"DSFToolRefusesTheText",
                        "if [ \"$1\" = --text2dsf ]; then exit 1; fi; exec REAL \"$@\"", "exec 7ZA \"$@\"",
                        {"  An error occurred while converting new DSF 1",
                         "  An error occurred while converting exclude DSF 1"},
                        true, true},
        FailingToolCase{"DSFToolWritesNothing",
                        "if [ \"$1\" = --text2dsf ]; then exit 0; fi; exec REAL \"$@\"", "exec 7ZA \"$@\"",
                        {"  An error occurred while converting new DSF 1",
                         "  An error occurred while converting exclude DSF 1"},
                        true, true},
        FailingToolCase{"SevenZipCannotPack", "exec REAL \"$@\"",
                        "if [ \"$1\" = a ]; then exit 2; fi; exec 7ZA \"$@\"",
                        {"  An error occurred while 7-zipping new DSF 1"}, false, false}),
    FailingToolCaseName);

// Areas whose border meets the old ground in awkward ways: an edge on a whole degree, where the
// tile's own edge vertices lie on the border; the area's corner on the tile's corner; an area
// narrower than the tile's triangles; an area inside one of them. The old ground outside the
// area and the new patches inside still cover the tile exactly once.
struct AreaEdgeCase {
  const char* name;
  std::vector<std::string> tiles;  // make-sample-xplane's options for the X-Plane 9 tiles
  const char *west, *east, *south, *north, *lonImages, *latImages;
};

class NewMeshAreaEdges : public NewMeshRunFixture, public ::testing::WithParamInterface<AreaEdgeCase> {};

TEST_P(NewMeshAreaEdges, TheNewTileCoversItsSquareExactlyOnce) {
  const AreaEdgeCase& c = GetParam();
  Install(c.tiles);
  Configure({"XPlane9", Version9, false});
  Settings& s = ctx.settings;
  s.txtLonWest = c.west;
  s.txtLonEast = c.east;
  s.txtLatSouth = c.south;
  s.txtLatNorth = c.north;
  s.txtLonImages = c.lonImages;
  s.txtLatImages = c.latImages;
  Run();

  ExpectCoversTheTileOnce(test::PatchTriangles(TextOf(OutputDSF("+33-089")), 1), -89, 33);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, NewMeshAreaEdges,
    ::testing::Values(
        AreaEdgeCase{"WestEdgeOnAWholeDegree",
                     {"--version", "9", "--triangles", "20000", "--seed", "3"},
                     "-89.0", "-88.7", "33.05", "33.25", "3", "2"},
        AreaEdgeCase{"SouthWestCornerOnTheTileCorner",
                     {"--version", "9", "--triangles", "20000", "--seed", "3"},
                     "-89.0", "-88.7", "33.0", "33.25", "3", "2"},
        // Triangles of about a tenth of a degree under a strip of one image 0.04 degrees wide.
        AreaEdgeCase{"StripOfOneImageNarrowerThanTheTriangles",
                     {"--version", "9", "--triangles", "200", "--seed", "3"},
                     "-88.57", "-88.53", "33.23", "33.77", "1", "1"},
        // Eight triangles of half a degree: the area lies inside one of them.
        AreaEdgeCase{"AreaInsideOneTriangle",
                     {"--version", "9", "--triangles", "8", "--seed", "3"},
                     "-88.62", "-88.6", "33.3", "33.32", "1", "1"}),
    [](const ::testing::TestParamInfo<AreaEdgeCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Versions, NewMeshRun,
                         ::testing::Values(RunCase{"XPlane9", Version9, false},
                                           RunCase{"XPlane10Packed", Version10, true},
                                           RunCase{"XPlane11Packed", Version11, true},
                                           RunCase{"XPlane11Plain", Version11, false}),
                         RunCaseName);

}  // namespace
}  // namespace qlr
