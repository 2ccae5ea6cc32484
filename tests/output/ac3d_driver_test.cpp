// The AC3D run from end to end over generated X-Plane installations, with the stand-in DSFTool
// behind the wine shim and the real 7za: models of a 7z-packed X-Plane 11 installation read back
// by an independent AC3D reader (assimp), the gate, the X-Plane 8/9 stop after the first
// import, a cancel before the first step and a model that cannot be written.

#include "output/ac3d_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "output/ac3d_fixtures.h"
#include "output/output_fixtures.h"
#include "platform/tool_process.h"
#include "project/geo.h"
#include "project/numbers.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<LogEntry>;
using Lines = std::vector<std::string>;

const std::string kSeparator = "-------------------------------------";
const LogEntry kGenerating{"Generating AC3D file(s)", true};
const LogEntry kDone{"Done! The AC3D file is located in the program directory.", true};

std::string Tool(const std::string& name) { return std::string(QUILLMERE_TOOLS_DIR) + "/" + name; }

// A run over 3 x 2 images of half a degree by a quarter from 89.75 W to 88.25 W and 33.25 N to
// 33.75 N: two DSF tiles. The working directory stands for the program's folder.
class AC3DRun : public ::testing::Test {
 protected:
  AC3DRun() : chdir(MakeProgramFolder()) {
    test::UseTwoTileRun(ctx, xplane);
    // With the draped-polygon method selected the set-up would let missing tiles through.
    ctx.settings.cmboMethod = MethodNewMesh;
    gen.flags.RunMode = "ac3d";
  }

  fs::path MakeProgramFolder() {
    fs::create_directories(program);
    return program;
  }

  // Writes the default tiles (7z-packed for X-Plane 10 and 11) of both DSF tiles.
  void Install(int version) {
    ctx.settings.cmboVersion = version - 8;
    ToolProcess runner;
    const Command make{{Tool("make-sample-xplane"), true}, {"--output", false},
                       {xplane.string(), true},           {"--version", false},
                       {std::to_string(version), false},  {"--triangles", false},
                       {"400", false}};
    ASSERT_EQ(runner.Run(make), 0);
  }

  fs::path Installed(const std::string& tile) const { return test::InstalledTile(xplane, tile); }
  Entries SetupLines() const { return test::TwoTileSetupLines(xplane); }

  std::vector<std::string> ModelsWritten() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(program)) {
      if (entry.path().extension() == ".ac") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempDir dir;
  fs::path xplane = dir / "X-Plane 11";
  fs::path program = dir / "program";
  test::ScopedChdir chdir;
  // "wine" reaches the shim, which runs the stand-in DSFTool.
  test::ScopedPathPrepend toolsOnPath{QUILLMERE_TOOLS_DIR};
  RecordingRunContext ctx;
  Generation gen;
};

// What a model's text declares, and what it holds.
struct ModelCounts {
  long kids = 0;
  long objects = 0;
  long declaredVertices = 0;  // sum of numvert
  long declaredSurfaces = 0;  // sum of numsurf
  long vertexLines = 0;       // lines of three numbers
  long surfaces = 0;          // SURF lines
  long withoutElevation = 0;  // vertex lines whose z is the height offset alone
  // The extent of the image objects' vertices.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
};

ModelCounts CountModel(const fs::path& path) {
  ModelCounts counts;
  // x and y with nine decimals; z with nine, or a whole number for a vertex without elevation.
  static const std::regex vertex(
      R"((-?[0-9]+\.[0-9]{9}) (-?[0-9]+\.[0-9]{9}) (-?[0-9]+(\.[0-9]{9})?))");
  std::smatch m;
  bool image = false;  // within an image object
  for (const std::string& line : test::ReadLines(path)) {
    if (line.starts_with("kids ") && counts.objects == 0) counts.kids = std::stol(line.substr(5));
    if (line == "OBJECT poly") ++counts.objects;
    if (line == "OBJECT poly") image = false;
    if (line.starts_with("texture ")) image = true;
    if (line.starts_with("numvert ")) counts.declaredVertices += std::stol(line.substr(8));
    if (line.starts_with("numsurf ")) counts.declaredSurfaces += std::stol(line.substr(8));
    if (line == "SURF 0x20") ++counts.surfaces;
    if (std::regex_match(line, m, vertex)) {
      ++counts.vertexLines;
      const double x = ParseFloat(m[1].str()), y = ParseFloat(m[2].str());
      if (!m[4].matched) ++counts.withoutElevation;
      if (!image) continue;
      counts.minX = std::min(counts.minX, x);
      counts.maxX = std::max(counts.maxX, x);
      counts.minY = std::min(counts.minY, y);
      counts.maxY = std::max(counts.maxY, y);
    }
  }
  return counts;
}

// What `assimp info FILE --raw` reports of a model: the totals of its meshes and the node count.
std::map<std::string, long> AssimpInfo(const fs::path& path) {
  const std::string command = "assimp info '" + path.string() + "' --raw 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot start assimp");
  std::string output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  std::map<std::string, long> info;
  static const std::regex field(R"(^(Nodes|Meshes|Vertices|Faces):\s+([0-9]+)\s*$)");
  std::istringstream lines(output);
  std::smatch m;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_match(line, m, field)) info[m[1].str()] = std::stol(m[2].str());
  }
  info["status"] = status;
  return info;
}

struct ModelCase {
  const char* name;
  bool debugOutput;
  long objects;  // six images, and the five debug objects in debug output mode
};

class AC3DModels : public AC3DRun, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(AC3DModels, OfAPackedXPlane11InstallationReadBackByAssimp) {
  Install(11);
  gen.flags.DebugOutput = GetParam().debugOutput;
  GenerateAC3D(gen, ctx);

  const Entries log = ctx.logEntries();
  Entries frame;
  if (GetParam().debugOutput) frame.push_back({"*** Debug Output Mode ***", true});
  const Entries setup = SetupLines();
  frame.insert(frame.end(), setup.begin(), setup.end());
  frame.insert(frame.end(), {{kSeparator, false}, kGenerating});
  ASSERT_GT(log.size(), frame.size() + 2);
  EXPECT_EQ(Entries(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(frame.size())), frame);
  EXPECT_EQ(log[log.size() - 2], kDone);
  EXPECT_EQ(log.back(), (LogEntry{kSeparator, false}));
  for (const char* tile : {"1", "2"}) {
    const LogEntry writing{std::string("Writing AC3D file ") + tile, true};
    const auto at = std::find(log.begin(), log.end(), writing);
    ASSERT_NE(at, log.end()) << tile;
    EXPECT_EQ(*(at + 1), (LogEntry{std::string("AC3D file ") + tile + " = Test_DSF" + tile +
                                       "_AC3D.ac",
                                   true}));
  }
  // The raster step ran; elevation resolving, the TER files and the raster clean-up did not.
  const LogEntry raster{"Reading the raw (SRTM) elevation data", true};
  EXPECT_NE(std::find(log.begin(), log.end(), raster), log.end());
  const LogEntry resolving{"Resolving Elevations", true};
  EXPECT_EQ(std::find(log.begin(), log.end(), resolving), log.end());
  EXPECT_FALSE(fs::exists(xplane / "Custom Scenery/Test"));
  EXPECT_TRUE(fs::exists(Installed("+33-090").string() + ".txt.elevation.raw"));
  EXPECT_TRUE(fs::exists(Installed("+33-090")));

  ASSERT_EQ(ModelsWritten(), (std::vector<std::string>{"Test_DSF1_AC3D.ac", "Test_DSF2_AC3D.ac"}));
  // The area in model metres: the origin lies two images (a degree) west and half a degree
  // south of it.
  const MetersPerDegreeResult metres = MetersPerDegree(33.5);
  for (const std::string& name : ModelsWritten()) {
    SCOPED_TRACE(name);
    const ModelCounts counts = CountModel(program / name);
    EXPECT_EQ(counts.kids, GetParam().objects);
    EXPECT_EQ(counts.objects, GetParam().objects);
    EXPECT_GT(counts.surfaces, 0);
    EXPECT_EQ(counts.declaredSurfaces, counts.surfaces);
    EXPECT_EQ(counts.declaredVertices, counts.vertexLines);
    EXPECT_EQ(counts.vertexLines, 3 * counts.surfaces);
    // Every vertex took its height from the raster: none is left without one.
    EXPECT_EQ(counts.withoutElevation, 0);
    EXPECT_GE(counts.minX, 4 * 0.5 * metres.longitude - 1e-3);
    EXPECT_LE(counts.maxX, 7 * 0.5 * metres.longitude + 1e-3);
    EXPECT_GE(counts.minY, 4 * 0.25 * metres.latitude - 1e-3);
    EXPECT_LE(counts.maxY, 6 * 0.25 * metres.latitude + 1e-3);

    // An independent reader, without joining identical vertices, finds as many faces as
    // surfaces written and a vertex for every corner of them; the world and its objects.
    const std::map<std::string, long> info = AssimpInfo(program / name);
    EXPECT_EQ(info.at("status"), 0);
    EXPECT_EQ(info.at("Faces"), counts.surfaces);
    EXPECT_EQ(info.at("Vertices"), counts.declaredVertices);
    EXPECT_EQ(info.at("Nodes"), 1 + counts.objects);
  }
  EXPECT_EQ(gen.tools, nullptr);
  EXPECT_EQ(gen.DSFIndex, 1);
  EXPECT_EQ(gen.AC3DFileName, "Test_DSF2_AC3D.ac");
  EXPECT_TRUE(gen.tables.FinalGoodTris.empty());
  EXPECT_TRUE(gen.tables.PlanePoints.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, AC3DModels,
                         ::testing::Values(ModelCase{"Normal", false, 6},
                                           ModelCase{"DebugOutput", true, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AC3DRun, StopsAtTheGateWhenTilesAreMissing) {
  GenerateAC3D(gen, ctx);

  Entries expected = SetupLines();
  expected.push_back({"One or more of the DSF files could not be found.  Make sure you have the "
                      "necessary scenery installed and try again.",
                      true});
  EXPECT_EQ(ctx.logEntries(), expected);
  EXPECT_EQ(gen.tools, nullptr);
  EXPECT_TRUE(ModelsWritten().empty());
}

class AC3DRunOfVersion : public AC3DRun, public ::testing::WithParamInterface<int> {};

TEST_P(AC3DRunOfVersion, EndsSilentlyAfterTheFirstImport) {
  Install(GetParam());
  GenerateAC3D(gen, ctx);

  const Lines log = ctx.logLines();
  const auto generating = std::find(log.begin(), log.end(), kGenerating.text);
  ASSERT_NE(generating, log.end());
  // The first tile was imported, the second was not, and no closing line followed.
  EXPECT_GT(log.end() - generating, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Converting original DSF 1"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Converting original DSF 2"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Reading the raw (SRTM) elevation data"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), kDone.text), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), kSeparator), 1);
  EXPECT_TRUE(ModelsWritten().empty());
  EXPECT_EQ(gen.tools, nullptr);
  EXPECT_FALSE(gen.tables.PlanePoints.empty()) << "the tables are left to the end handler";
}

INSTANTIATE_TEST_SUITE_P(Versions, AC3DRunOfVersion, ::testing::Values(8, 9),
                         [](const auto& info) { return "XPlane" + std::to_string(info.param); });

TEST_F(AC3DRun, CancelBeforeTheFirstStepImportsNothing) {
  Install(11);
  gen.flags.CancelRequested = true;
  GenerateAC3D(gen, ctx);

  Entries expected = SetupLines();
  expected.insert(expected.end(), {{kSeparator, false}, kGenerating});
  EXPECT_EQ(ctx.logEntries(), expected);
  EXPECT_EQ(gen.tools, nullptr);
  EXPECT_TRUE(ModelsWritten().empty());
  EXPECT_FALSE(fs::exists(Installed("+33-090").string() + ".txt"));
}

TEST_F(AC3DRun, AModelThatCannotBeWrittenLeavesTheDriverWithTheRunnerReleased) {
  Install(11);
  fs::create_directories(program / "Test_DSF1_AC3D.ac");
  EXPECT_THROW(GenerateAC3D(gen, ctx), std::runtime_error);
  EXPECT_EQ(gen.tools, nullptr);
  EXPECT_EQ(ctx.logLines().back(), "AC3D file 1 = Test_DSF1_AC3D.ac");
}

}  // namespace
}  // namespace qlr
