// The new DSF through the DSFTool stand-in (behind the wine shim) and the real 7za: the stand-in
// refuses malformed text, so a text it converts, and converts back with result code 0, is well
// formed. The tile text is a generated X-Plane 9 tile's, with a patch of 8-value vertex lines
// across the area's border added; the mesh tables are made from the import's triangle selection
// (each border triangle "cut" to itself), enough to exercise every kind of line the writer makes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "mesh/dsf_walk.h"
#include "mesh/image_marker.h"
#include "mesh/triangle_selection.h"
#include "output/new_dsf_writer.h"
#include "output/output_fixtures.h"
#include "output/tool_runner_scope.h"
#include "platform/tool_process.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

// Converts a new-mesh tile's DSF text with the tools directory's dsftool and, in the packed case,
// the installed 7za, then turns the result back into text to show the tool accepted it. A
// generated version-9 tile's text gets the 8-value patch added. The SelectionOnly walk and
// FillMeshTables then fill the tables that WriteNewDSF reads: border triangles, image groups and
// the definition count. The fixture puts the tools directory first on the search path while it
// lives. Each case is chosen by version and by whether the output is packed.
const std::string kTools = QUILLMERE_TOOLS_DIR;

// Gives an empty string when the program is not found; SetUp uses that to skip the packed case,
// and the test passes it on as the 7-Zip path.
std::string ProgramOnPath(const std::string& name) { return FindProgram(name).value_or(""); }

// Names of the entries directly inside folder, in directory order; the callers compare against
// one-element vectors, so the order matters only when something extra is left.
std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// Builds one command from the words, each marked true, and returns the exit status that
// ToolProcess reports.
int RunTool(const std::vector<std::string>& words) {
  Command command;
  for (const std::string& word : words) command.push_back({word, true});
  ToolProcess runner;
  return runner.Run(command);
}

// A patch whose vertex lines carry eight values, its one triangle across the area's west side.
const char* const kEightValuePatch =
    "BEGIN_PATCH 5 0.000000 -1.000000 1 8\n"
    "BEGIN_PRIMITIVE 0\n"
    "PATCH_VERTEX 0.200000000 0.500000000 120.000000000 0.0 0.0 0.25 0.5 0.125\n"
    "PATCH_VERTEX 0.400000000 0.500000000 130.000000000 0.0 0.0 0.5 0.5 0.25\n"
    "PATCH_VERTEX 0.200000000 0.600000000 140.000000000 0.0 0.0 0.25 0.75 0.375\n"
    "END_PRIMITIVE\n"
    "END_PATCH\n";

// Walk handler that counts TERRAIN_DEF lines and hands each primitive to a TriangleSelector over
// the area. Finish must run after the walk so the selector writes its tables. Finish then adds one
// to both the count and the last-definition line, so the count ends one above the definitions
// seen.
class SelectionOnly final : public DSFWalkHandler {
 public:
  SelectionOnly(TileTables& tables, const AreaRect& area)
      : tables_(tables), selector_(tables.DSFLines, area) {}
  // Each definition overwrites the line, so after the walk LastTerrainDefLine holds the index of
  // the last one.
  void TerrainDef(std::size_t line) override {
    ++tables_.TerrainDefCount;
    tables_.LastTerrainDefLine = static_cast<std::int32_t>(line);
  }
  void Primitive(const DSFPrimitive& primitive) override { selector_.Add(primitive); }
  void PassDone(std::size_t) override {}
  void Finish() {
    selector_.WriteTables(tables_);
    ++tables_.TerrainDefCount;
    ++tables_.LastTerrainDefLine;
  }

 private:
  TileTables& tables_;
  TriangleSelector selector_;
};

// Takes the column by value and overwrites only its S and T rows, so the selected position and
// other rows stay as they were.
VertexColumn Textured(VertexColumn column, const char* s, const char* t) {
  column[RowS] = TextCell(s);
  column[RowT] = TextCell(t);
  return column;
}

// Builds one edge entry per border triangle: EdgePartSlots columns whose unused slots hold -9999,
// with the triangle's own three vertices first, so each triangle is cut to itself. It then lays
// out FinalGoodTris as image groups, each marker followed by its vertex columns.
void FillMeshTables(Generation& gen) {
  TileTables& t = gen.tables;
  SelectionOnly walk(t, {gen.globals.AreaWest, gen.globals.AreaEast, gen.globals.AreaSouth,
                         gen.globals.AreaNorth});
  WalkDSFLines(t.DSFLines, gen.settings.chkCoverWater, walk);
  walk.Finish();
  for (const TriangleColumns& triangle : t.BadEdgeTris) {
    EdgePartColumns entry(EdgePartSlots);
    for (VertexColumn& slot : entry) slot.fill(TextCell("-9999"));
    for (std::size_t v = 0; v < 3; ++v) entry[v] = Textured(triangle[v], "0", "0");
    t.GoodEdgeTris.push_back(entry);
  }
  // Image (1, 1) takes up to 300 of the selected vertex columns, (2, 2) three more.
  const std::size_t first = std::min<std::size_t>(300, t.PlanePoints.size() / 3 * 3);
  t.FinalGoodTris.push_back(ImageMarker(1, 1));
  for (std::size_t i = 0; i < first; ++i) t.FinalGoodTris.push_back(Textured(t.PlanePoints[i], "0.5", "0.5"));
  // Images (2, 1) and (1, 2) get no columns, their markers following one another, so empty images
  // are written too.
  t.FinalGoodTris.push_back(ImageMarker(2, 1));
  t.FinalGoodTris.push_back(ImageMarker(1, 2));
  t.FinalGoodTris.push_back(ImageMarker(2, 2));
  // At most three more columns, and only while a whole triangle remains from i: with 200 columns
  // first is 198, and 198 + 2 < 200 fails, so (2, 2) stays empty.
  for (std::size_t i = first; i < first + 3 && i + 2 < t.PlanePoints.size(); ++i) {
    t.FinalGoodTris.push_back(Textured(t.PlanePoints[i], "1", "0"));
  }
}

// name labels the instance, version sets cmboVersion, and packed selects the 7-Zip path and the
// unpack step.
struct ToolsCase {
  const char* name;
  int version;
  bool packed;
};

// Lets gtest print the case by its name.
void PrintTo(const ToolsCase& c, std::ostream* os) { *os << c.name; }

class NewDSFThroughTools : public ::testing::TestWithParam<ToolsCase> {
 protected:
  void SetUp() override {
    // A packed case cannot run without 7za, so the case is skipped instead of failed.
    if (GetParam().packed && ProgramOnPath("7za").empty()) GTEST_SKIP() << "7za is not installed";
  }

  // The generated tile's text, with the 8-value patch before the "# Result code" line.
  std::string TileText() {
    const fs::path source = run.dir / "source";
    // A one-degree version-9 sample tile of 3000 triangles, written as text; a nonzero status
    // fails the test, but the file is still read.
    EXPECT_EQ(RunTool({kTools + "/make-sample-xplane", "--output", source.string(), "--version", "9",
                       "--west", "0", "--east", "1", "--south", "0", "--north", "1",
                       "--triangles", "3000", "--text"}),
              0);
    std::string text =
        test::ReadFile(source / "Global Scenery/-global terrain-/Earth nav data/+00+000/+00+000.dsf.txt");
    // rfind takes the last result line, so the patch lands just before the trailing result code.
    const std::size_t result = text.rfind("# Result code");
    EXPECT_NE(result, std::string::npos);
    text.insert(result, kEightValuePatch);
    return text;
  }

  test::OutputRun run;
  // Puts the tools directory first on the search path for the fixture's lifetime, so programs
  // started by name are looked up there first.
  test::ScopedPathPrepend path{kTools};
};

TEST_P(NewDSFThroughTools, ConvertsAndComesBackWithResultCodeZero) {
  // A 2 by 2 image grid over a quarter-degree area, matching the four TERRAIN_DEF lines below and
  // the four image markers FillMeshTables adds.
  Settings settings = test::ExampleGridSettings(2, 2);
  settings.txtSceneryName = "Sample";
  settings.cmboMethod = MethodNewMesh;
  settings.cmboVersion = GetParam().version;
  settings.txtLonWest = "0.25";
  settings.txtLonEast = "0.5";
  settings.txtLatSouth = "0.25";
  settings.txtLatNorth = "0.5";
  run.Use(settings);
  run.AddTile(0, 0);
  Generation& gen = run.gen;
  gen.paths.DSFToolPath = kTools + "/dsftool";
  gen.paths.SevenZipPath = ProgramOnPath("7za");
  gen.DefLines = {"TERRAIN_DEF terrain/Sample_1_1.ter", "TERRAIN_DEF terrain/Sample_2_1.ter",
                  "TERRAIN_DEF terrain/Sample_1_2.ter", "TERRAIN_DEF terrain/Sample_2_2.ter"};
  gen.tables.DSFLines.LoadText(TileText());
  FillMeshTables(gen);
  ASSERT_FALSE(gen.tables.GoodEdgeTris.empty());
  // Seven means the walk saw six definitions, plus the one that Finish adds.
  ASSERT_EQ(gen.tables.TerrainDefCount, 7);

  ToolProcess runner;
  ToolRunnerScope scope(gen, runner);
  WriteNewDSF(gen, run.ctx);
  // Any logged line containing "error", such as the conversion or pack error lines, fails the
  // case.
  for (const std::string& line : run.ctx.logLines()) EXPECT_EQ(line.find("error"), std::string::npos) << line;

  const fs::path folder = run.SceneryFolder() / "Earth nav data/+00+000";
  fs::path dsf = folder / "+00+000.dsf";
  // For a packed version the tile's .dsf is an archive; it is extracted into its own folder, which
  // must hold only the tile, under its own name.
  if (GetParam().packed) {
    const fs::path unpacked = run.dir / "unpacked";
    ASSERT_EQ(RunTool({gen.paths.SevenZipPath, "e", "-o" + unpacked.string(), dsf.string()}), 0);
    EXPECT_EQ(FolderNames(unpacked), std::vector<std::string>{"+00+000.dsf"}) << "the archive holds the tile under its own name";
    dsf = unpacked / "+00+000.dsf";
  }
  const fs::path back = run.dir / "back.txt";
  // Converts the written DSF back; exit 0 and a last line of result code 0 show the tool accepted
  // it.
  ASSERT_EQ(RunTool({kTools + "/dsftool", "--dsf2text", dsf.string(), back.string()}), 0);
  const std::vector<std::string> lines = test::ReadLines(back);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "# Result code: 0");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "TERRAIN_DEF terrain/Sample_2_2.ter"), lines.end());
  const auto patchOf = [&](const std::string& head) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(head); });
  };
  // With TerrainDefCount 7, the patch of image n names definition 5 + n: image 1, (1, 1), gives 6
  // and image 4, (2, 2), gives 9.
  EXPECT_NE(patchOf("BEGIN_PATCH 6 "), lines.end()) << "image 1 names the first inserted definition";
  EXPECT_NE(patchOf("BEGIN_PATCH 9 "), lines.end()) << "image 4 names the fourth";
  EXPECT_NE(patchOf("BEGIN_PATCH 5 0.000000 -1.000000 1 8"), lines.end()) << "the 8-value patch stays whole";
  // The writer's text and staging files are gone from the tile's folder.
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"+00+000.dsf"}) << "nothing else is left";
}

// Version 9 writes an unpacked DSF; version 10 is packed and needs 7za.
const ToolsCase kToolsCases[] = {{"Version9", Version9, false}, {"Version10Packed", Version10, true}};

INSTANTIATE_TEST_SUITE_P(Cases, NewDSFThroughTools, ::testing::ValuesIn(kToolsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
