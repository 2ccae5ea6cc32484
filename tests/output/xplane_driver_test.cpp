// The X-Plane run driver from end to end: a draped-polygon run over a generated X-Plane 11
// installation with the stand-in DSFTool behind the wine shim, the gate (also for a scenery name
// that leads out of Custom Scenery), the new-mesh frame, a failing step, and the closing line's
// elapsed time.

#include "output/xplane_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "output/output_fixtures.h"
#include "platform/tool_process.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<LogEntry>;
using Lines = std::vector<std::string>;

const std::string kSeparator = "-------------------------------------";

std::string Tool(const std::string& name) { return std::string(QUILLMERE_TOOLS_DIR) + "/" + name; }

struct DoneCase {
  std::int64_t milliseconds;
  const char* time;
};

TEST(DoneMessage, WholeHoursMinutesAndSecondsOfTheRun) {
  const DoneCase cases[] = {
      {(3600 + 5 * 60 + 10) * 1000 + 999, "1h:5m:10s"},
      {40 * 60 * 1000, "0h:40m:0s"},
      {(29 * 60 + 50) * 1000, "0h:29m:50s"},
      {999, "0h:0m:0s"},
      {(26 * 3600 + 59 * 60 + 59) * 1000LL, "26h:59m:59s"},
  };
  for (const DoneCase& c : cases) {
    EXPECT_EQ(DoneMessage(c.milliseconds, "My Area"),
              std::string("Done in ") + c.time +
                  ". Place your images in \"Custom Scenery\\My Area\\textures\"");
  }
}

// A run over 3 x 2 images of half a degree by a quarter from 89.75 W to 88.25 W and 33.25 N to
// 33.75 N: two DSF tiles, and the middle column crosses 89 W.
class XPlaneRun : public ::testing::Test {
 protected:
  // The run mode is what the worker thread sets for a "Generate X-Plane" run.
  XPlaneRun() : chdir(MakeWorkDir()) {
    test::UseTwoTileRun(ctx, xplane);
    gen.flags.RunMode = "xplane";
  }

  fs::path MakeWorkDir() {
    fs::create_directories(dir / "work");
    return dir / "work";
  }

  // Writes the default tiles of both DSF tiles into the installation.
  void InstallTiles() {
    ToolProcess runner;
    const Command make{{Tool("make-sample-xplane"), true}, {"--output", false}, {xplane.string(), true},
                       {"--plain", false},  {"--triangles", false},  {"400", false}};
    ASSERT_EQ(runner.Run(make), 0);
    ASSERT_TRUE(fs::is_regular_file(Installed("+33-090")));
    ASSERT_TRUE(fs::is_regular_file(Installed("+33-089")));
  }

  fs::path Installed(const std::string& tile) const { return test::InstalledTile(xplane, tile); }
  fs::path Scenery() const { return xplane / "Custom Scenery/Test"; }
  fs::path OutputDSF(const std::string& tile) const {
    return Scenery() / "Earth nav data/+30-090" / (tile + ".dsf");
  }

  Entries SetupLines() const { return test::TwoTileSetupLines(xplane); }

  // The closing line, whatever the time.
  static bool IsDoneLine(const LogEntry& entry) {
    static const std::regex done(
        R"(Done in 0h:0m:[0-9]+s\. Place your images in "Custom Scenery\\Test\\textures")");
    return entry.showStatus && std::regex_match(entry.text, done);
  }

  // What DSFTool gives back for a DSF, from the first property on, without empty lines.
  static Lines DSFContent(const fs::path& dsf, const fs::path& text) {
    ToolProcess runner;
    EXPECT_EQ(runner.Run({{Tool("dsftool"), true}, {"--dsf2text", false}, {dsf.string(), true},
                          {text.string(), true}}),
              0);
    Lines content;
    bool begun = false;
    for (const std::string& line : test::ReadLines(text)) {
      begun = begun || line.starts_with("PROPERTY");
      if (begun && !line.empty()) content.push_back(line);
    }
    return content;
  }

  test::TempDir dir;
  fs::path xplane = dir / "X-Plane 11";
  test::ScopedChdir chdir;
  // "wine" reaches the shim, which runs the stand-in DSFTool.
  test::ScopedPathPrepend toolsOnPath{QUILLMERE_TOOLS_DIR};
  RecordingRunContext ctx;
  Generation gen;
};

// The lines of one polygon whose texture T runs from 0 to 1.
Lines Polygon(int index, const std::string& w, const std::string& e, const std::string& s,
              const std::string& n, const std::string& s0, const std::string& s1) {
  const std::string zero = "0.000000000", one = "1.000000000";
  return {"BEGIN_POLYGON " + std::to_string(index) + " 65535 4",
          "BEGIN_WINDING",
          "POLYGON_POINT " + w + " " + s + " " + s0 + " " + zero,
          "POLYGON_POINT " + e + " " + s + " " + s1 + " " + zero,
          "POLYGON_POINT " + e + " " + n + " " + s1 + " " + one,
          "POLYGON_POINT " + w + " " + n + " " + s0 + " " + one,
          "END_WINDING",
          "END_POLYGON"};
}

Lines TileContent(const char* west, const char* east, const std::vector<Lines>& polygons) {
  Lines lines{std::string("PROPERTY sim/overlay 1"), std::string("PROPERTY sim/west ") + west,
              std::string("PROPERTY sim/east ") + east, "PROPERTY sim/north 34",
              "PROPERTY sim/south 33", "PROPERTY sim/planet earth",
              "PROPERTY sim/creation_agent Quillmere", "PROPERTY laminar/internal_revision 0"};
  for (const char* image : {"1_1", "2_1", "3_1", "1_2", "2_2", "3_2"}) {
    lines.push_back(std::string("POLYGON_DEF polygons/Test_") + image + ".pol");
  }
  for (const Lines& polygon : polygons) lines.insert(lines.end(), polygon.begin(), polygon.end());
  lines.push_back("# Result code: 0");
  return lines;
}

TEST_F(XPlaneRun, DrapedPolygonsFromEndToEnd) {
  InstallTiles();
  GenerateXPlane(gen, ctx);

  const Entries log = ctx.logEntries();
  Entries expected = SetupLines();
  const std::string base = (Scenery() / "Earth nav data/+30-090").string();
  expected.insert(expected.end(), {{kSeparator, false},
                                   {"Generating X-Plane files via Method 2", true},
                                   {"Writing POL files", true}});
  for (const char* tile : {"1", "2"}) {
    const std::string name = std::string(tile) == "1" ? "+33-090" : "+33-089";
    expected.insert(expected.end(), {{std::string("Writing new overlay DSF ") + tile, true},
                                     {std::string("Converting new overlay DSF ") + tile, true},
                                     {std::string("New overlay DSF ") + tile + " = " + base + "/" + name + ".dsf", true}});
  }
  ASSERT_EQ(log.size(), expected.size() + 2);
  EXPECT_EQ(Entries(log.begin(), log.end() - 2), expected);
  EXPECT_TRUE(IsDoneLine(log[log.size() - 2])) << log[log.size() - 2].text;
  EXPECT_EQ(log.back(), (LogEntry{kSeparator, false}));

  // Every file of the scenery, and nothing else.
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(Scenery())) {
    files.insert(fs::relative(entry.path(), Scenery()).string());
  }
  EXPECT_EQ(files, (std::set<std::string>{
                       "Earth nav data", "Earth nav data/+30-090", "Earth nav data/+30-090/+33-089.dsf",
                       "Earth nav data/+30-090/+33-090.dsf", "polygons", "polygons/Test_1_1.pol",
                       "polygons/Test_1_2.pol", "polygons/Test_2_1.pol", "polygons/Test_2_2.pol",
                       "polygons/Test_3_1.pol", "polygons/Test_3_2.pol", "textures"}));
  EXPECT_EQ(test::ReadLines(Scenery() / "polygons/Test_2_2.pol").back(),
            "LOAD_CENTER 33.625000 -89.000000 46394 1024");

  // DSFTool accepted both texts: converting the DSFs back gives what was written.
  const std::string w0 = "-89.750000000", w1 = "-89.250000000", mid = "-89.000000000",
                    e1 = "-88.750000000", e2 = "-88.250000000";
  const std::string s0 = "33.250000000", s1 = "33.500000000", s2 = "33.750000000";
  const std::string zero = "0.000000000", half = "0.500000000", one = "1.000000000";
  EXPECT_EQ(DSFContent(OutputDSF("+33-090"), dir / "west.txt"),
            TileContent("-90", "-89",
                        {Polygon(0, w0, w1, s0, s1, zero, one), Polygon(1, w1, mid, s0, s1, zero, half),
                         Polygon(3, w0, w1, s1, s2, zero, one), Polygon(4, w1, mid, s1, s2, zero, half)}));
  EXPECT_EQ(DSFContent(OutputDSF("+33-089"), dir / "east.txt"),
            TileContent("-89", "-88",
                        {Polygon(1, mid, e1, s0, s1, half, one), Polygon(2, e1, e2, s0, s1, zero, one),
                         Polygon(4, mid, e1, s1, s2, half, one), Polygon(5, e1, e2, s1, s2, zero, one)}));

  EXPECT_EQ(gen.tools, nullptr);
  EXPECT_TRUE(gen.DefLines.empty());
  EXPECT_EQ(gen.DSFIndex, 1);
}

// A scenery name from a shared input file that climbs out of "Custom Scenery" into the default
// scenery, where the overlay DSFs would take the installed tiles' place: enough ".." parts to
// reach the root from any folder the name is joined to (the scenery folder, its "polygons"
// folder), then the default scenery's path from the root. The input checks stop the run before
// anything is written, and the installation stays as it was.
TEST_F(XPlaneRun, DrapedPolygonsRefuseASceneryNameOutsideCustomScenery) {
  InstallTiles();
  std::string toRoot;
  for (int i = 0; i < 64; ++i) toRoot += "../";
  ctx.settings.txtSceneryName = toRoot + fs::absolute(xplane).relative_path().string() +
                                "/Global Scenery/X-Plane 11 Global Scenery";
  const test::FileTree before = test::ReadFileTree(xplane);
  GenerateXPlane(gen, ctx);

  const Entries log = ctx.logEntries();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].text.starts_with(
      "Your scenery name must name a folder inside Custom Scenery.  Please correct the field "
      "\"What do you want the scenery name to be?\""))
      << log[0].text;
  EXPECT_TRUE(log[0].showStatus);

  const test::FileTree after = test::ReadFileTree(xplane);
  std::set<std::string> namesBefore, namesAfter;
  for (const auto& [name, bytes] : before) namesBefore.insert(name);
  for (const auto& [name, bytes] : after) namesAfter.insert(name);
  EXPECT_EQ(namesAfter, namesBefore);
  EXPECT_TRUE(after == before) << "an installed file was changed";
  EXPECT_TRUE(fs::is_empty(xplane / "Custom Scenery"));
  EXPECT_EQ(gen.tools, nullptr);
}

TEST_F(XPlaneRun, DrapedPolygonsGoOnWithoutTilesAndIgnoreCancel) {
  gen.flags.CancelRequested = true;
  GenerateXPlane(gen, ctx);

  const Entries log = ctx.logEntries();
  const LogEntry missing{"One or more of the DSF files could not be found.  Continuing with Method 2.", true};
  ASSERT_GE(log.size(), 8u);
  EXPECT_EQ(log[5], missing);
  EXPECT_EQ(log[6], (LogEntry{kSeparator, false}));
  EXPECT_TRUE(IsDoneLine(log[log.size() - 2]));
  EXPECT_TRUE(fs::is_regular_file(OutputDSF("+33-090")));
  EXPECT_TRUE(fs::is_regular_file(OutputDSF("+33-089")));
}

TEST_F(XPlaneRun, NewMeshStopsAtTheGateWhenTilesAreMissing) {
  ctx.settings.cmboMethod = MethodNewMesh;
  GenerateXPlane(gen, ctx);

  const Entries log = ctx.logEntries();
  Entries expected = SetupLines();
  expected.push_back({"One or more of the DSF files could not be found.  Make sure you have the "
                      "necessary scenery installed and try again.",
                      true});
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(fs::exists(Scenery()));
  EXPECT_EQ(gen.tools, nullptr);
}

TEST_F(XPlaneRun, NewMeshWritesTheTerFilesAndCleansUpEachTile) {
  InstallTiles();
  ctx.settings.cmboMethod = MethodNewMesh;
  const fs::path leftOver = Installed("+33-090").string() + ".txt.earlier.raw";
  test::WriteFile(leftOver, "left by an earlier conversion");
  GenerateXPlane(gen, ctx);

  const Entries log = ctx.logEntries();
  Entries frame = SetupLines();
  frame.insert(frame.end(), {{kSeparator, false},
                             {"Generating X-Plane files via Method 1", true},
                             {"Writing TER files", true}});
  ASSERT_GE(log.size(), frame.size() + 2);
  EXPECT_EQ(Entries(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(frame.size())), frame);
  // The tile steps log between the frame's lines, tile by tile.
  const auto firstOfTile2 = std::find(log.begin(), log.end(), LogEntry{"Converting original DSF 2", true});
  EXPECT_NE(firstOfTile2, log.end());
  EXPECT_TRUE(IsDoneLine(log[log.size() - 2]));
  EXPECT_EQ(log.back(), (LogEntry{kSeparator, false}));

  EXPECT_EQ(test::ReadLines(Scenery() / "terrain/Test_2_2.ter").back(),
            "LOAD_CENTER 33.625000 -89.000000 46394 1024");
  // DSFTool's rasters of both tiles are gone; the tiles themselves stay.
  for (const char* tile : {"+33-090", "+33-089"}) {
    EXPECT_FALSE(fs::exists(Installed(tile).string() + ".txt.elevation.raw")) << tile;
    EXPECT_TRUE(fs::exists(Installed(tile))) << tile;
  }
  EXPECT_FALSE(fs::exists(leftOver));
  EXPECT_TRUE(gen.DefLines.empty());
  EXPECT_TRUE(gen.tables.NewGoodTris.empty());
  EXPECT_EQ(gen.DSFIndex, 1);
  EXPECT_EQ(gen.tools, nullptr);
}

TEST_F(XPlaneRun, NewMeshInDebugOutputModeDumpsEachTileAndKeepsTheRasters) {
  InstallTiles();
  ctx.settings.cmboMethod = MethodNewMesh;
  gen.flags.DebugOutput = true;
  GenerateXPlane(gen, ctx);

  EXPECT_TRUE(IsDoneLine(ctx.logEntries()[ctx.logEntries().size() - 2]));
  for (const char* dump : {"dbg_triarray1.txt", "dbg_triarray2.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(dir / "work" / dump)) << dump;
  }
  for (const char* tile : {"+33-090", "+33-089"}) {
    EXPECT_TRUE(fs::exists(Installed(tile).string() + ".txt.elevation.raw")) << tile;
  }
}

// A debug output run keeps both tiles' texts and rasters beside them in one ten-degree folder.
// The next normal run reads those texts, and each still finds the raster that its RASTER_DATA
// line names: both new DSFs convert, and the run leaves neither texts nor rasters behind.
TEST_F(XPlaneRun, NewMeshAfterADebugOutputRunConvertsEveryTile) {
  InstallTiles();
  ctx.settings.cmboMethod = MethodNewMesh;
  gen.flags.DebugOutput = true;
  GenerateXPlane(gen, ctx);
  for (const char* tile : {"+33-090", "+33-089"}) {
    ASSERT_TRUE(fs::exists(Installed(tile).string() + ".txt")) << tile;
    ASSERT_TRUE(fs::exists(Installed(tile).string() + ".txt.elevation.raw")) << tile;
    fs::remove(OutputDSF(tile));
  }

  gen.flags.DebugOutput = false;
  const std::size_t debugRunLines = ctx.logEntries().size();
  GenerateXPlane(gen, ctx);

  const Entries log = ctx.logEntries();
  const Entries normalRun(log.begin() + static_cast<std::ptrdiff_t>(debugRunLines), log.end());
  for (const LogEntry& entry : normalRun) {
    EXPECT_FALSE(entry.text.starts_with("Converting original DSF")) << "the kept texts are read";
    EXPECT_FALSE(entry.text.starts_with("  An error occurred")) << entry.text;
  }
  ASSERT_GE(normalRun.size(), 2u);
  EXPECT_TRUE(IsDoneLine(normalRun[normalRun.size() - 2])) << normalRun[normalRun.size() - 2].text;
  for (const char* tile : {"+33-090", "+33-089"}) {
    EXPECT_TRUE(fs::is_regular_file(OutputDSF(tile))) << tile;
    EXPECT_FALSE(fs::exists(Installed(tile).string() + ".txt")) << tile;
    EXPECT_FALSE(fs::exists(Installed(tile).string() + ".txt.elevation.raw")) << tile;
  }
}

TEST_F(XPlaneRun, NewMeshCanceledBeforeTheFirstTileWritesOnlyTheTerFiles) {
  InstallTiles();
  ctx.settings.cmboMethod = MethodNewMesh;
  gen.flags.CancelRequested = true;
  GenerateXPlane(gen, ctx);

  // No tile step ran and no closing line was logged.
  EXPECT_EQ(ctx.logEntries().back(), (LogEntry{"Writing TER files", true}));
  EXPECT_TRUE(fs::is_regular_file(Scenery() / "terrain/Test_3_2.ter"));
  EXPECT_EQ(gen.tools, nullptr);
}

TEST_F(XPlaneRun, AFailingStepLeavesTheDriverWithTheRunnerReleased) {
  test::WriteFile(Scenery() / "polygons", "a file where the folder belongs");
  EXPECT_THROW(GenerateXPlane(gen, ctx), std::runtime_error);
  EXPECT_EQ(gen.tools, nullptr);
  EXPECT_EQ(ctx.logLines().back(), "Writing POL files");
}

}  // namespace
}  // namespace qlr
