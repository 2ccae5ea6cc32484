// New-mesh runs from end to end on generated X-Plane 9, 10 and 11 installations, through the
// stand-in DSFTool behind the wine shim and the real 7za: the new tile converts back, covers its
// square exactly once, keeps the old ground under overlay patches, and leaves the installation's
// own files as they were; on a hand-made tile, the normals written come from the resolved
// elevations; with misbehaving tools (and for a draped-polygon run's overlay too), what earlier
// runs wrote is replaced only by what is what it claims to be; a link left at any name that a
// run makes for itself, or that DSFTool writes beside an installed tile, is removed, never
// written through; and areas that end on a whole degree need no tile beyond that edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "output/ac3d_driver.h"
#include "output/xplane_driver.h"
#include "platform/file_signature.h"
#include "project/dsf_tile_names.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"
#include "tools/run_program.h"
#include "tools/tile_cover.h"
#include "tools/tile_triangles.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

struct RunCase {
  const char* name;
  int version;  // the item index of the version list
  bool packed;
};

std::string RunCaseName(const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; }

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

// The file of the terrain tile +33-090 (not X-Plane 9's overlay tile) in an installation.
fs::path TerrainTileFile(const fs::path& installation, const std::string& file) {
  for (const auto& entry : fs::recursive_directory_iterator(installation)) {
    if (entry.path().filename() == file && entry.path().string().find("verlay") == std::string::npos) {
      return entry.path();
    }
  }
  ADD_FAILURE() << "no " << file << " in " << installation;
  return {};
}

// A generated installation, a run over it and what the checks need.
class NewMeshRunFixture : public ::testing::Test {
 protected:
  // The run mode is what the worker thread sets for a "Generate X-Plane" run; with it the
  // normals step gives the cut points their normals.
  NewMeshRunFixture() : chdir(Work()) { gen.flags.RunMode = "xplane"; }

  fs::path Work() {
    fs::create_directories(dir / "work");
    return dir / "work";
  }

  // One tile, 90 W to 89 W and 33 N to 34 N, of small triangles next to the image area.
  void Install(const RunCase& c, const std::vector<std::string>& more = {}) {
    const char* versions[] = {"8", "9", "10", "11"};
    std::vector<std::string> options{"--version", versions[c.version], "--west", "-90", "--south", "33",
                                     "--east", "-89", "--north", "34", "--triangles", "3000", "--seed", "7",
                                     c.packed ? "--packed" : "--plain"};
    options.insert(options.end(), more.begin(), more.end());
    InstallWith(std::move(options));
  }

  // An installation made by make-sample-xplane with the given options.
  void InstallWith(std::vector<std::string> options) {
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
    std::string failure;
    const std::string text = test::WrittenDSFText(dsf, dir.path(), failure);
    EXPECT_EQ(failure, "");
    return text;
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
    return test::ReadFile(TerrainTileFile(copy, "+33-090.dsf.txt"));
  }

  void ExpectCoversTheTileOnce(const std::vector<test::TextTriangle>& triangles, int west = -90, int south = 33) {
    for (const std::string& problem : test::TileCoverProblems(triangles, west, south)) ADD_FAILURE() << problem;
  }

  // A shell script standing in for DSFTool or 7-Zip; in its body REAL is the DSFTool stand-in and
  // 7ZA the real 7za.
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
  const test::FileTree before = test::ReadFileTree(xplane);
  Run();

  // X-Plane 10 and 11 get a packed tile, whatever form the installed one had.
  EXPECT_EQ(FileBeginsWith(OutputDSF().string(), SevenZipSignature), c.version == Version10 || c.version == Version11);
  const std::string text = TextOf(OutputDSF());
  const std::vector<test::TextTriangle> ground = test::PatchTriangles(text, 1);
  ExpectCoversTheTileOnce(ground);
  // Inside the area lies only new ground, on the images' own terrains.
  EXPECT_EQ(SummedDoubleArea(InsideTheArea(ground)), kAreaDoubleArea);
  EXPECT_NE(text.find("TERRAIN_DEF terrain/Test_2_2.ter"), std::string::npos);

  const test::FileTree after = test::ReadFileTree(xplane);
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

// A tile without object, polygon, network or raster definitions: DSFTool prints its first patch
// right after the last TERRAIN_DEF line, and that patch is cut at the area's edge like every
// other, so the new tile still covers its square exactly once.
TEST_P(NewMeshRun, ReplacesTheGroundOfATileWithOnlyTerrainDefinitions) {
  const RunCase& c = GetParam();
  Install(c, {"--terrain-only"});
  Configure(c);
  // The layout under test, as the stand-in prints the installed tile.
  const std::string installed = TextOf(TerrainTileFile(xplane, "+33-090.dsf"));
  const std::size_t lastDef = installed.rfind("\nTERRAIN_DEF ");
  ASSERT_NE(lastDef, std::string::npos);
  ASSERT_EQ(installed.substr(installed.find('\n', lastDef + 1) + 1, 12), "BEGIN_PATCH ");
  Run();

  const std::vector<test::TextTriangle> ground = test::PatchTriangles(TextOf(OutputDSF()), 1);
  ExpectCoversTheTileOnce(ground);
  EXPECT_EQ(SummedDoubleArea(InsideTheArea(ground)), kAreaDoubleArea);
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

// A hand-made X-Plane 9 tile with a T-junction: the edge of triangle A from L (-89.7, 33.5,
// 100 m) to R (-89.3, 33.5, 300 m), under its top T (-89.5, 33.7, 1500 m), passes through M
// (-89.5, 33.5), where the triangles B1 (L, M, S) and B2 (M, R, S) below it, with S (-89.5,
// 33.3, 50 m), put 1200 m. Two images from 89.8 W to 89.2 W and 33.2 N to 33.8 N meet at 89.5 W,
// so the cut makes a crossing point P at M's place with A's height there, 200 m. A comes first,
// so resolving gives M that height; only then may P's normal be made, from the four triangles
// around the place with the heights that the tile will have. Worked out by hand in the local
// metric frame around the place (x = (longitude + 89.5) x 111120 x cos(latitude) east, y =
// height, z = -latitude x 111120 south), the unit normals (x, z) are (-0.005386704, 0.058394652)
// for both halves of A and (-0.005395789, 0.006749208) for B1 and B2, whose mean is
// (-0.005391247, 0.032571930). Made from M's 1200 m before resolving, B1 and B2 would give
// (-0.059172722, 0.051586171) and (0.048442089, 0.051616052), and the mean would be
// (-0.005376010, 0.054997882). Every vertex
// at the place gets that normal; the tile's own three triangles are gone from the old ground.
TEST_F(NewMeshRunFixture, TheNormalsOfACrossingPointComeFromTheResolvedElevations) {
  const RunCase version{"XPlane9", Version9, false};
  Install(version);
  const fs::path tile =
      xplane / "Global Scenery/-global terrain-/Earth nav data/+30-090/+33-090.dsf";
  const fs::path fixture = fs::path(QUILLMERE_SOURCE_DIR) / "tests/tools/data/t-junction-tile.txt";
  const test::ProgramResult made =
      test::RunProgram(test::ToolPath("dsftool"), {"--text2dsf", fixture.string(), tile.string()});
  ASSERT_EQ(made.status, 0) << made.output;
  Configure(version);
  ctx.settings.txtLonEast = "-89.2";
  ctx.settings.txtLatNorth = "33.8";
  ctx.settings.txtLatImages = "1";
  gen.flags.DebugOutput = true;
  Run();

  const std::vector<std::string> lines = ctx.logLines();
  const std::string resolved =
      "DEBUG:   Resolved FinalGoodTri ==> -89.500000000 33.500000000 ==> 200.000000000 <== "
      "1200.000000000";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), resolved), 2) << "M in B1 and in B2";
  const dsf::Fixed lon = -89'500'000'000, lat = 33'500'000'000;
  int atThePlace = 0;
  for (const test::TextTriangle& triangle : test::PatchTriangles(TextOf(OutputDSF()), 1)) {
    for (const test::TextVertex& v : triangle) {
      if (v.lon != lon || v.lat != lat) continue;
      ++atThePlace;
      EXPECT_EQ(v.elevation, 200'000'000'000);
      EXPECT_EQ(v.normalX, -5'391'247);
      EXPECT_EQ(v.normalZ, 32'571'930);
    }
  }
  EXPECT_EQ(atThePlace, 4) << "both halves of A, B1 and B2";
}

// DSFTool bodies for Script() that convert with the stand-in and exit 0 all the same after
// spoiling the DSF: as a full disk leaves it, or with a digest that is not the file's.
const char* const kDSFToolGarbage =
    "if [ \"$1\" = --text2dsf ]; then printf 'this is not a DSF' >\"$3\"; exit 0; fi; exec REAL \"$@\"";
const char* const kDSFToolCutShort =
    "if [ \"$1\" = --text2dsf ]; then REAL \"$@\" || exit; n=$(wc -c <\"$3\"); "
    "head -c $((n / 2)) \"$3\" >\"$3.cut\"; mv \"$3.cut\" \"$3\"; exit 0; fi; exec REAL \"$@\"";
const char* const kDSFToolWrongDigest =
    "if [ \"$1\" = --text2dsf ]; then REAL \"$@\" || exit; n=$(wc -c <\"$3\"); "
    "head -c $((n - 16)) \"$3\" >\"$3.cut\"; head -c 16 /dev/zero >>\"$3.cut\"; mv \"$3.cut\" \"$3\"; exit 0; fi; "
    "exec REAL \"$@\"";

// Outside programs that fail the way a user's may: DSFTool refusing the text, or exiting 0
// without a DSF, after writing something else, or after writing a DSF cut short (a full disk)
// or with a wrong digest; 7-Zip unable to pack, or exiting 0 after writing something that is no
// archive or a broken one (then the tile is written unpacked). What earlier runs wrote is
// replaced only by files that are what they claim to be.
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
                                   public ::testing::WithParamInterface<FailingToolCase> {};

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
        FailingToolCase{"DSFToolWritesGarbage", kDSFToolGarbage, "exec 7ZA \"$@\"",
                        {"  An error occurred while converting new DSF 1",
                         "  An error occurred while converting exclude DSF 1"},
                        true, true},
        FailingToolCase{"DSFToolCutsItsDSFShort", kDSFToolCutShort, "exec 7ZA \"$@\"",
                        {"  An error occurred while converting new DSF 1",
                         "  An error occurred while converting exclude DSF 1"},
                        true, true},
        FailingToolCase{"DSFToolWritesAWrongDigest", kDSFToolWrongDigest, "exec 7ZA \"$@\"",
                        {"  An error occurred while converting new DSF 1",
                         "  An error occurred while converting exclude DSF 1"},
                        true, true},
        FailingToolCase{"SevenZipCannotPack", "exec REAL \"$@\"",
                        "if [ \"$1\" = a ]; then exit 2; fi; exec 7ZA \"$@\"",
                        {"  An error occurred while 7-zipping new DSF 1"}, false, false},
        FailingToolCase{"SevenZipWritesGarbage", "exec REAL \"$@\"",
                        "if [ \"$1\" = a ]; then printf 'this is not an archive' >\"$3\"; exit 0; fi; "
                        "exec 7ZA \"$@\"",
                        {"  An error occurred while 7-zipping new DSF 1"}, false, false},
        FailingToolCase{"SevenZipWritesABrokenArchive", "exec REAL \"$@\"",
                        "if [ \"$1\" = a ]; then 7ZA \"$@\" || exit; head -c 64 \"$3\" >\"$3.cut\"; "
                        "mv \"$3.cut\" \"$3\"; exit 0; fi; exec 7ZA \"$@\"",
                        {"  An error occurred while 7-zipping new DSF 1"}, false, false}),
    FailingToolCaseName);

// The draped-polygon road of the same faults: an overlay DSF of an earlier run is replaced only
// by a whole DSF.
struct FailingOverlayCase {
  const char* name;
  const char* dsfTool;  // the script's body, as in FailingToolCase
};

class DrapedPolygonRun : public NewMeshRunFixture, public ::testing::WithParamInterface<FailingOverlayCase> {};

TEST_P(DrapedPolygonRun, KeepsTheEarlierOverlayWhenDSFTool) {
  const RunCase version{"XPlane11Packed", Version11, true};
  Install(version);
  Configure(version);
  ctx.settings.cmboMethod = MethodDrapedPoly;
  Run();
  const std::string earlier = test::ReadFile(OutputDSF());
  ASSERT_TRUE(earlier.starts_with("XPLNEDSF"));

  ctx.paths.DSFToolPath = Script("dsftool", GetParam().dsfTool);
  Run();
  const std::vector<std::string> status = ctx.statusLines();
  EXPECT_NE(std::find(status.begin(), status.end(), "  An error occurred while converting new overlay DSF 1"),
            status.end());
  EXPECT_TRUE(test::ReadFile(OutputDSF()) == earlier);
  for (const auto& entry : fs::directory_iterator(OutputDSF().parent_path())) {
    EXPECT_EQ(entry.path().filename(), "+33-090.dsf") << "left behind: " << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrapedPolygonRun,
                         ::testing::Values(FailingOverlayCase{"WritesGarbage", kDSFToolGarbage},
                                           FailingOverlayCase{"CutsItsDSFShort", kDSFToolCutShort},
                                           FailingOverlayCase{"WritesAWrongDigest", kDSFToolWrongDigest}),
                         [](const auto& info) { return std::string(info.param.name); });

// A symbolic link left at a name that a run makes for itself, pointing at the installed tile (or
// at its folder), as a user's mistake or someone else's trick may leave one: the run removes the
// link and makes its own file or folder there, never writing through the link, and ends as it
// would without it.
struct LinkCase {
  const char* name;
  RunCase version;
  int method;
  const char* at;       // the temporary name, under the installation or the program's folder
  bool inProgramFolder;
  const char* inside;   // nullptr: the link stands at the name; else a folder there holds it
  bool toFolder;        // the link points at the installed tile's folder instead of the tile
  const char* output;   // what the run makes of the temporary name, under the installation
};

std::string LinkCaseName(const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; }

class RunWithALinkAtATemporaryName : public NewMeshRunFixture,
                                     public ::testing::WithParamInterface<LinkCase> {};

TEST_P(RunWithALinkAtATemporaryName, NeitherFollowsNorKeepsIt) {
  const LinkCase& c = GetParam();
  Install(c.version);
  Configure(c.version);
  ctx.settings.cmboMethod = c.method;
  const fs::path tile = TerrainTileFile(xplane, "+33-090.dsf");
  const test::FileTree before = test::ReadFileTree(xplane);

  const fs::path at = (c.inProgramFolder ? dir / "work" : xplane) / c.at;
  const fs::path link = c.inside ? at / c.inside : at;
  fs::create_directories(link.parent_path());
  if (c.toFolder) {
    fs::create_directory_symlink(tile.parent_path(), link);
  } else {
    fs::create_symlink(tile, link);
  }
  Run();

  const test::FileTree after = test::ReadFileTree(xplane);
  for (const auto& [path, bytes] : before) {
    const auto it = after.find(path);
    ASSERT_NE(it, after.end()) << path << " was removed";
    EXPECT_TRUE(it->second == bytes) << path << " was changed";
  }
  for (const std::string& line : ctx.statusLines()) {
    EXPECT_FALSE(line.starts_with("  An error occurred")) << line;
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(at))) << "left at the temporary name";
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(xplane / c.output))) << c.output;
}

constexpr const char* kOwnTile = "Custom Scenery/Test/Earth nav data/+30-090/+33-090.dsf";
constexpr const char* kExclusion = "Custom Scenery/0QLRexcludes0/Earth nav data/+30-090/+33-090.dsf";

INSTANTIATE_TEST_SUITE_P(
    Names, RunWithALinkAtATemporaryName,
    ::testing::Values(
        LinkCase{"PolFile", {"XPlane11", Version11, true}, MethodDrapedPoly,
                 "Custom Scenery/Test/polygons/Test_2_2.pol.quillmere-new", false, nullptr, false,
                 "Custom Scenery/Test/polygons/Test_2_2.pol"},
        LinkCase{"OverlayDSFText", {"XPlane11", Version11, true}, MethodDrapedPoly,
                 "Custom Scenery/Test/Earth nav data/+30-090/+33-090.newdsf.txt", false, nullptr,
                 false, kOwnTile},
        LinkCase{"OverlayDSF", {"XPlane11", Version11, true}, MethodDrapedPoly,
                 "Custom Scenery/Test/Earth nav data/+30-090/+33-090.dsf.quillmere-new", false,
                 nullptr, false, kOwnTile},
        LinkCase{"TerFile", {"XPlane11", Version11, true}, MethodNewMesh,
                 "Custom Scenery/Test/terrain/Test_2_2.ter.quillmere-new", false, nullptr, false,
                 "Custom Scenery/Test/terrain/Test_2_2.ter"},
        LinkCase{"NewDSFText", {"XPlane11", Version11, true}, MethodNewMesh,
                 "Custom Scenery/Test/Earth nav data/+30-090/+33-090.newdsf.txt", false, nullptr,
                 false, kOwnTile},
        LinkCase{"NewDSFFolder", {"XPlane11", Version11, true}, MethodNewMesh,
                 "Custom Scenery/Test/Earth nav data/+30-090/+33-090.quillmere-new", false,
                 nullptr, true, kOwnTile},
        LinkCase{"NewDSFFolderArchive", {"XPlane11", Version11, true}, MethodNewMesh,
                 "Custom Scenery/Test/Earth nav data/+30-090/+33-090.quillmere-new", false,
                 "+33-090.dsf.7z", false, kOwnTile},
        LinkCase{"UnpackFolder", {"XPlane11", Version11, true}, MethodNewMesh, "quillmere-unpack",
                 true, nullptr, true, kOwnTile},
        LinkCase{"UnpackFolderTile", {"XPlane11", Version11, true}, MethodNewMesh,
                 "quillmere-unpack", true, "+33-090.dsf", false, kOwnTile},
        LinkCase{"ExclusionText", {"XPlane11", Version11, true}, MethodNewMesh,
                 "Custom Scenery/0QLRexcludes0/Earth nav data/+30-090/+33-090.dsfnew.txt", false,
                 nullptr, false, kExclusion},
        LinkCase{"ExclusionDSF", {"XPlane11", Version11, true}, MethodNewMesh,
                 "Custom Scenery/0QLRexcludes0/Earth nav data/+30-090/+33-090.dsf.quillmere-new",
                 false, nullptr, false, kExclusion},
        LinkCase{"OverlayCopy", {"XPlane9", Version9, false}, MethodNewMesh,
                 "Custom Scenery/0QLRoverlays0/Earth nav data/+30-090/+33-090.dsf.quillmere-new",
                 false, nullptr, false,
                 "Custom Scenery/0QLRoverlays0/Earth nav data/+30-090/+33-090.dsf"}),
    LinkCaseName);

// A link beside an installed tile at the name of DSFTool's text of it or of the text's raster,
// dangling or pointing at a file or a folder outside the installation: DSFTool converts the tile
// as if the link had never been there. Nothing is made or changed where the link points, and the
// link is gone.
struct BesideTheTileCase {
  const char* name;
  const char* at;  // appended to the installed tile's path
  enum class Target { Nothing, File, Folder } target;
};

class RunWithALinkBesideTheInstalledTile : public NewMeshRunFixture,
                                           public ::testing::WithParamInterface<BesideTheTileCase> {};

TEST_P(RunWithALinkBesideTheInstalledTile, NeverWritesThroughIt) {
  const BesideTheTileCase& c = GetParam();
  const RunCase version{"XPlane11Packed", Version11, true};
  Install(version);
  Configure(version);
  const fs::path link = TerrainTileFile(xplane, "+33-090.dsf").string() + c.at;
  const fs::path elsewhere = dir / "elsewhere";
  const fs::path target = elsewhere / "target";
  fs::create_directories(elsewhere);
  using Target = BesideTheTileCase::Target;
  if (c.target == Target::Folder) {
    test::WriteFile(target / "inside", "someone else's");
    fs::create_directory_symlink(target, link);
  } else {
    if (c.target == Target::File) test::WriteFile(target, "someone else's");
    fs::create_symlink(target, link);
  }
  const test::FileTree before = test::ReadFileTree(elsewhere);
  Run();

  EXPECT_EQ(test::ReadFileTree(elsewhere), before);
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
  for (const std::string& line : ctx.statusLines()) {
    EXPECT_FALSE(line.starts_with("  An error occurred")) << line;
  }
  ExpectCoversTheTileOnce(test::PatchTriangles(TextOf(OutputDSF()), 1));
}

INSTANTIATE_TEST_SUITE_P(
    Names, RunWithALinkBesideTheInstalledTile,
    ::testing::Values(
        BesideTheTileCase{"DanglingAtTheText", ".txt", BesideTheTileCase::Target::Nothing},
        BesideTheTileCase{"ToAFileAtTheText", ".txt", BesideTheTileCase::Target::File},
        BesideTheTileCase{"ToAFolderAtTheText", ".txt", BesideTheTileCase::Target::Folder},
        BesideTheTileCase{"DanglingAtTheRaster", ".txt.elevation.raw", BesideTheTileCase::Target::Nothing},
        BesideTheTileCase{"ToAFileAtTheRaster", ".txt.elevation.raw", BesideTheTileCase::Target::File},
        BesideTheTileCase{"ToAFolderAtTheRaster", ".txt.elevation.raw", BesideTheTileCase::Target::Folder}),
    [](const ::testing::TestParamInfo<BesideTheTileCase>& info) { return std::string(info.param.name); });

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
  InstallWith(c.tiles);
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
                     "-88.62", "-88.6", "33.3", "33.32", "1", "1"},
        // A strip narrower than the triangles across it: a triangle with one vertex south of the
        // strip, one inside it and one north of it has zone codes that add up to those of three
        // inside vertices (21 + 22 + 23), yet most of it lies outside the area.
        AreaEdgeCase{"StripAcrossTrianglesWhoseCodesSumLikeInside",
                     {"--version", "9", "--triangles", "2000", "--seed", "191"},
                     "-88.868987054", "-88.125164554", "33.332362486", "33.341324429", "1", "3"},
        // The area's south side on the line through a vertex that lies a little west of it: that
        // vertex's triangles west of the area have codes such as 13 + 13 + 40.
        AreaEdgeCase{"AreaBesideATriangleOnTheLineOfItsVertex",
                     {"--version", "9", "--triangles", "20000", "--seed", "276"},
                     "-88.421867792", "-88.416337012", "33.279006167", "33.282940387", "1", "2"}),
    [](const ::testing::TestParamInfo<AreaEdgeCase>& info) { return std::string(info.param.name); });

// Areas that end on a whole degree over more than one tile column: the tile beyond the east edge
// holds nothing of the area. On 180 E there is no such tile, and beside the sea X-Plane ships
// none; the run goes on without it and writes the tiles that hold the area, each covered once.
struct WholeDegreeEndCase {
  const char* name;
  const char* mode;           // the worker's run mode: "xplane" or "ac3d"
  int method;
  int west, east;             // the installed X-Plane 11 tiles' columns, 33 N to 34 N
  const char *areaWest, *areaEast;
  std::vector<int> written;   // the columns of the tiles written, in the list's order
  const char* leftOut;        // the tile left out for a missing file, if any
};

class AreaEndingOnAWholeDegree : public NewMeshRunFixture,
                                 public ::testing::WithParamInterface<WholeDegreeEndCase> {};

TEST_P(AreaEndingOnAWholeDegree, WritesTheTilesThatHoldTheArea) {
  const WholeDegreeEndCase& c = GetParam();
  InstallWith({"--version", "11", "--west", std::to_string(c.west), "--east", std::to_string(c.east),
               "--south", "33", "--north", "34", "--triangles", "2000", "--seed", "5"});
  const RunCase version{"XPlane11", Version11, true};
  Configure(version);
  ctx.settings.cmboMethod = c.method;
  ctx.settings.txtLonWest = c.areaWest;
  ctx.settings.txtLonEast = c.areaEast;
  gen.flags.RunMode = c.mode;
  const bool ac3d = std::string(c.mode) == "ac3d";
  if (ac3d) {
    GenerateAC3D(gen, ctx);
  } else {
    Run();
  }

  const std::vector<std::string> lines = ctx.logLines();
  const auto logged = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
  EXPECT_EQ(logged("Number of DSF files to process = " + std::to_string(c.written.size())), 1);
  if (*c.leftOut) {
    const std::string missing = xplane.string() + "/Global Scenery/X-Plane 11 Global Scenery/Earth nav data/" +
                                TileFolderName(-89, 33) + "/" + c.leftOut + ".dsf";
    EXPECT_EQ(logged("Leaving out DSF tile " + std::string(c.leftOut) +
                     ", which the area only touches along its border: " + missing + " could not be found."),
              1);
  }
  for (const std::string& line : lines) {
    EXPECT_FALSE(line.starts_with("One or more of the DSF files could not be found.")) << line;
  }

  // Exactly the tiles that hold the area are written: no tile, and no model, beyond it.
  std::vector<std::string> written;
  const fs::path earthNavData = xplane / "Custom Scenery/Test/Earth nav data";
  if (ac3d) {
    for (const auto& entry : fs::directory_iterator(dir / "work")) {
      if (entry.path().extension() == ".ac") written.push_back(entry.path().filename().string());
    }
  } else {
    for (const auto& entry : fs::recursive_directory_iterator(earthNavData)) {
      if (entry.is_regular_file()) written.push_back(fs::relative(entry.path(), earthNavData).string());
    }
  }
  std::vector<std::string> expected;
  for (std::size_t k = 0; k < c.written.size(); ++k) {
    const int column = c.written[k];
    expected.push_back(ac3d ? "Test_DSF" + std::to_string(k + 1) + "_AC3D.ac"
                            : TileFolderName(column, 33) + "/" + TileName(column, 33) + ".dsf");
  }
  std::sort(written.begin(), written.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(written, expected);
  if (ac3d) return;

  for (const int column : c.written) {
    const std::string text = TextOf(earthNavData / TileFolderName(column, 33) / (TileName(column, 33) + ".dsf"));
    if (c.method == MethodNewMesh) {
      ExpectCoversTheTileOnce(test::PatchTriangles(text, 1), column, 33);
    } else {
      EXPECT_NE(text.find("BEGIN_POLYGON"), std::string::npos) << column;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AreaEndingOnAWholeDegree,
    ::testing::Values(
        WholeDegreeEndCase{"NewMeshTo180E", "xplane", MethodNewMesh, 178, 180, "178.5", "180", {178, 179}, ""},
        WholeDegreeEndCase{"DrapedPolygonsTo180E", "xplane", MethodDrapedPoly, 178, 180, "178.5", "180",
                           {178, 179}, ""},
        WholeDegreeEndCase{"AC3DTo180E", "ac3d", MethodNewMesh, 178, 180, "178.5", "180", {178, 179}, ""},
        // 90.6 W to 89 W: X-Plane has no tile +33-089 where it is open sea.
        WholeDegreeEndCase{"NewMeshBesideTheSea", "xplane", MethodNewMesh, -91, -89, "-90.6", "-89", {-91, -90},
                           "+33-089"}),
    [](const ::testing::TestParamInfo<WholeDegreeEndCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Versions, NewMeshRun,
                         ::testing::Values(RunCase{"XPlane9", Version9, false},
                                           RunCase{"XPlane10Packed", Version10, true},
                                           RunCase{"XPlane11Packed", Version11, true},
                                           RunCase{"XPlane11Plain", Version11, false}),
                         RunCaseName);

}  // namespace
}  // namespace qlr
