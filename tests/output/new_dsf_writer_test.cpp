// The new DSF of a new-mesh tile: the gate, the text (creation agent, inserted definitions,
// rewritten patches, new patches of at most 252 vertex lines naming their own definitions), and
// the conversion that replaces the tile's DSF only once DSFTool (and for X-Plane 10 and 11
// 7-Zip) has made a new one that is what it claims to be. DSFTool and 7-Zip are stood in for by
// a runner that writes (or fails to write) their files.

#include "output/new_dsf_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "mesh/image_marker.h"
#include "output/output_fixtures.h"
#include "output/tool_runner_scope.h"
#include "platform/tool_process.h"
#include "support/dsf_bytes.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Entries = std::vector<LogEntry>;

// Drives WriteNewDSF with FakeTools, which records each command, captures the text DSFTool was
// given and writes whatever file each case sets. The NewDSF fixture sets up the tile at -89, 33
// with a 2 by 2 image grid, four inserted definitions, the WholeTile text and FinalTable, and
// hands FakeTools to the writer through ToolRunnerScope. Each test changes the tables, the version
// or the tools' behaviour, then calls WriteNewDSF once. Text cases compare the captured text line
// by line; conversion cases compare the tile's DSF, the log and the files left in the ten-degree
// folder.
const std::string kEarlierDSF = "XPLNEDSF of an earlier run";
// A whole DSF from the support helper; the tile holds it after a successful version 8 or 9
// conversion.
const std::string kNewDSF = test::CompleteDSF("new");
// Bytes FakeTools writes ahead of the packed file; kPacked is therefore what a version 10 or 11
// tile holds after packing.
const std::string kSevenZipSignature = "7z\xBC\xAF\x27\x1C";
const std::string kPacked = kSevenZipSignature + kNewDSF;
// Written by DSFTool in the garbage cases; the writer must refuse it even though the tool exits 0.
const char* const kGarbage = "this is not a DSF";

// Stands for DSFTool ("wine ...") and 7-Zip ("... a ..." packs, "... t ..." tests): keeps each
// command and what DSFTool was given, and writes their files unless told not to.
class FakeTools : public ToolRunner {
 public:
  // Tells the tools apart by word position. When word 0 is wine, the call is DSFTool, with the
  // text at word 3 and its output at word 4. Otherwise a word 1 of t is 7-Zip's test, and anything
  // else is a pack with the archive at word 3 and the input at word 4.
  int Run(const Command& command) override {
    commands.push_back(CommandLineText(command));
    if (command.at(0).text == "wine") {
      // Throws before reading the text, so a start failure leaves textAtRun empty and writes no
      // DSF.
      if (dsfToolCannotStart) throw ToolStartError("wine cannot be started");
      // Read while the call runs, because the writer may remove the text file afterwards.
      textAtRun = test::ReadLines(command.at(3).text);
      if (dsfToolWrites) test::WriteFile(command.at(4).text, *dsfToolWrites);
      return dsfToolStatus;
    }
    if (command.at(1).text == "t") return sevenZipTestStatus;
    if (sevenZipWrites != nullptr) {
      // The archive is the signature followed by the input's bytes, so reading it back gives
      // kPacked.
      test::WriteFile(command.at(3).text, sevenZipWrites + test::ReadFile(command.at(4).text));
    }
    return sevenZipStatus;
  }

  int dsfToolStatus = 0;
  std::optional<std::string> dsfToolWrites = kNewDSF;  // nothing when empty
  bool dsfToolCannotStart = false;
  int sevenZipStatus = 0;
  const char* sevenZipWrites = kSevenZipSignature.c_str();  // before the packed file's bytes
  int sevenZipTestStatus = 0;
  // Each command as CommandLineText renders it, in call order.
  Lines commands;
  Lines textAtRun;
};

// Seven numeric cells whose first three grow with i, so every vertex line is distinct and inside
// the area: i = 2 gives -88.988, 33.011, 102.
VertexColumn Vertex(std::size_t i) {
  const double d = static_cast<double>(i);
  return {TextCell::Number(-88.99 + 0.001 * d), TextCell::Number(33.01 + 0.0005 * d),
          TextCell::Number(100 + d), TextCell::Number(0.01), TextCell::Number(-0.02),
          TextCell::Number(0.25), TextCell::Number(0.75)};
}

// The line the writer must give a column: PATCH_VERTEX, then each cell's str() form, separated by
// spaces.
std::string VertexLine(const VertexColumn& column) {
  std::string line = "PATCH_VERTEX";
  for (const TextCell& cell : column) line += " " + cell.str();
  return line;
}

// Image (1, 1) has 255 vertex columns (85 triangles), (2, 1) none (its marker is followed by the
// next one), (1, 2) three, (2, 2) none (its marker is the last column).
TwoDimStrArray FinalTable() {
  TwoDimStrArray table;
  table.push_back(ImageMarker(1, 1));
  for (std::size_t i = 0; i < 255; ++i) table.push_back(Vertex(i));
  table.push_back(ImageMarker(2, 1));
  table.push_back(ImageMarker(1, 2));
  for (std::size_t i = 300; i < 303; ++i) table.push_back(Vertex(i));
  table.push_back(ImageMarker(2, 2));
  return table;
}

// The new patches for a tile with terrainDefCount - 1 definitions of its own.
Lines NewPatches(int terrainDefCount) {
  // Each image that has columns becomes a patch naming definition terrainDefCount - 2 + its image
  // number: with 3 definitions, image 1 names 2 and image 3 names 4.
  const std::string tail = " 0.0 -1.0 1 7";
  Lines lines = {"BEGIN_PATCH " + std::to_string(terrainDefCount - 1) + tail, "BEGIN_PRIMITIVE 0"};
  // Image 1's 255 columns split into a primitive of 252 and one of 3. Image 3's three columns fit
  // in one primitive, and the empty images 2 and 4 get no patch.
  for (std::size_t i = 0; i < 252; ++i) lines.push_back(VertexLine(Vertex(i)));
  lines.insert(lines.end(), {"END_PRIMITIVE", "BEGIN_PRIMITIVE 0"});
  for (std::size_t i = 252; i < 255; ++i) lines.push_back(VertexLine(Vertex(i)));
  lines.insert(lines.end(), {"END_PRIMITIVE", "END_PATCH"});
  lines.insert(lines.end(), {"BEGIN_PATCH " + std::to_string(terrainDefCount + 1) + tail, "BEGIN_PRIMITIVE 0"});
  for (std::size_t i = 300; i < 303; ++i) lines.push_back(VertexLine(Vertex(i)));
  lines.insert(lines.end(), {"END_PRIMITIVE", "END_PATCH"});
  return lines;
}

const Lines kDefLines = {"TERRAIN_DEF terrain/Test_1_1.ter", "TERRAIN_DEF terrain/Test_2_1.ter",
                         "TERRAIN_DEF terrain/Test_1_2.ter", "TERRAIN_DEF terrain/Test_2_2.ter"};
const std::string kAgent = "PROPERTY sim/creation_agent Quillmere v1.5";
const std::string kResult = "# Result code: 0";

// A patch outside the area (it stays) and one inside it (it goes); the area is -89 to -88.5
// east, 33 to 33.5 north.
const Lines kPatches = {"BEGIN_PATCH 1 0.000000 -1.000000 1 5", "BEGIN_PRIMITIVE 0",
                        "PATCH_VERTEX -88.2 33.8 100 0 0", "PATCH_VERTEX -88.1 33.8 100 0 0",
                        "PATCH_VERTEX -88.2 33.9 100 0 0", "END_PRIMITIVE", "END_PATCH",
                        "BEGIN_PATCH 1 0.000000 -1.000000 1 5", "BEGIN_PRIMITIVE 0",
                        "PATCH_VERTEX -88.9 33.1 100 0 0", "PATCH_VERTEX -88.8 33.1 100 0 0",
                        "PATCH_VERTEX -88.9 33.2 100 0 0", "END_PRIMITIVE", "END_PATCH"};
// The first seven lines, the patch outside the area, which the writer keeps while dropping the one
// inside.
const Lines kKeptPatch(kPatches.begin(), kPatches.begin() + 7);

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A DSFTool text head; the cases splice the agent, definitions and patches in after it.
const Lines kHead = {"I", "800 written by DSFTool 2.4.0-b1", "DSF2TEXT", "PROPERTY sim/planet earth"};
const Lines kTerrainDefs = {"TERRAIN_DEF terrain_Water", "TERRAIN_DEF lib/g8/grass.ter"};
const std::string kTileAgent = "PROPERTY sim/creation_agent X-Plane Scenery Creator 0.9a";
const std::string kNetworkDef = "NETWORK_DEF lib/g8/roads.net";

// terrainDefCount and lastTerrainDefLine are the values the import would leave, and expected is
// the text DSFTool must be given.
struct TextCase {
  const char* name;
  Lines tile;
  int terrainDefCount;
  int lastTerrainDefLine;
  Lines expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

const TextCase kTextCases[] = {
    {"WholeTile", Join({kHead, {kTileAgent}, kTerrainDefs, {kNetworkDef}, kPatches, {kResult}}), 3,
     7, Join({kHead, {kAgent}, kTerrainDefs, kDefLines, {kNetworkDef}, kKeptPatch, NewPatches(3), {kResult}})},
    {"TextWithoutResultGetsNoNewPatch",
     Join({kHead, {kTileAgent}, kTerrainDefs, {kNetworkDef}, kPatches}), 3, 7,
     Join({kHead, {kAgent}, kTerrainDefs, kDefLines, {kNetworkDef}, kKeptPatch})},
    {"TileWithoutTerrainDefsNamesTerrainZeroFirst",
     Join({kHead, {kNetworkDef}, kPatches, {kResult}}), 1, 1,
     Join({{"I"}, kDefLines, {"800 written by DSFTool 2.4.0-b1", "DSF2TEXT", "PROPERTY sim/planet earth", kNetworkDef},
           kKeptPatch, NewPatches(1), {kResult}})},
    {"PathsNamingResultsDrawNoNewPatches",
     Join({kHead, {"# file: /home/pilot/Results/+33-089.dsf", kTileAgent}, kTerrainDefs,
           {"RASTER_DATA version=1 bpp=2 flags=1 width=4 height=4 scale=1.0 offset=0 /home/pilot/result.raw"},
           kPatches, {"# result code: 0"}}),
     3, 8,
     Join({kHead, {"# file: /home/pilot/Results/+33-089.dsf", kAgent}, kTerrainDefs, kDefLines,
           {"RASTER_DATA version=1 bpp=2 flags=1 width=4 height=4 scale=1.0 offset=0 /home/pilot/result.raw"},
           kKeptPatch, NewPatches(3), {"# result code: 0"}})},
    {"CreationAgentReplacedWhereverItStands",
     Join({kHead, kTerrainDefs, {kNetworkDef}, kPatches, {kTileAgent, kResult}}), 3, 6,
     Join({kHead, kTerrainDefs, kDefLines, {kNetworkDef}, kKeptPatch, {kAgent}, NewPatches(3), {kResult}})},
};

// Every line ends with a newline, the last included.
std::string TextOf(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class NewDSF : public ::testing::Test {
 protected:
  NewDSF() : scope(run.gen, tools) {
    Settings settings = test::ExampleGridSettings(2, 2);
    settings.cmboMethod = MethodNewMesh;
    run.Use(settings);
    run.AddTile(-89, 33);
    Generation& gen = run.gen;
    gen.DSFIndex = 0;
    gen.DefLines = kDefLines;
    // A path with a space, so the expected commands show it quoted.
    gen.paths.DSFToolPath = "/opt/dsf tool/DSFTool.exe";
    gen.paths.SevenZipPath = "/opt/7-zip/7za";
    UseTile(kTextCases[0].tile, 3, 7);
    gen.tables.FinalGoodTris = FinalTable();
  }

  void UseTile(const Lines& tile, int terrainDefCount, int lastTerrainDefLine) {
    run.gen.tables.DSFLines.LoadText(TextOf(tile));
    run.gen.tables.TerrainDefCount = terrainDefCount;
    run.gen.tables.LastTerrainDefLine = lastTerrainDefLine;
  }

  // The tile at -89, 33 lies in the +30-090 ten-degree folder and is named +33-089.
  fs::path TenDegreeFolder() const { return run.SceneryFolder() / "Earth nav data/+30-090"; }
  std::string Base() const { return (TenDegreeFolder() / "+33-089").string(); }
  // Folder given to the tools as their output, beside the tile's DSF; it must be gone afterwards.
  std::string Staging() const { return Base() + ".quillmere-new"; }
  std::set<std::string> FilesInTenDegreeFolder() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(TenDegreeFolder())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  test::OutputRun run;
  FakeTools tools;
  ToolRunnerScope scope;
};

class NewDSFText : public NewDSF, public ::testing::WithParamInterface<TextCase> {};

TEST_P(NewDSFText, IsTheTileTextRewritten) {
  const TextCase& c = GetParam();
  UseTile(c.tile, c.terrainDefCount, c.lastTerrainDefLine);
  WriteNewDSF(run.gen, run.ctx);
  EXPECT_EQ(tools.textAtRun, c.expected);
  // The writer leaves DSFLines empty once the text is written.
  EXPECT_TRUE(run.gen.tables.DSFLines.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NewDSFText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One triangle across the area's north edge (its first vertex inside), in a patch of its own,
// and the outside part that the area-edge cut made of it.
Lines CrossingPatch(const std::string& x) {
  return {"BEGIN_PATCH 1 0.000000 -1.000000 1 5", "BEGIN_PRIMITIVE 0",
          "PATCH_VERTEX " + x + " 33.4 100 0 0", "PATCH_VERTEX -88.7 33.6 100 0 0",
          "PATCH_VERTEX " + x + " 33.6 100 0 0", "END_PRIMITIVE", "END_PATCH"};
}

EdgePartColumns OutsidePart(const std::string& x) {
  VertexColumn free;
  free.fill(TextCell("-9999"));
  EdgePartColumns entry(EdgePartSlots, free);
  const std::string places[3][2] = {{x, "33.5"}, {"-88.8", "33.5"}, {x, "33.6"}};
  for (std::size_t i = 0; i < 3; ++i) {
    entry[i] = {TextCell(places[i][0]), TextCell(places[i][1]), TextCell("100"), TextCell("0"),
                TextCell("0"), TextCell("0"), TextCell("0")};
  }
  return entry;
}

Lines OutsidePartPatch(const std::string& x) {
  return {"BEGIN_PATCH 1 0.000000 -1.000000 1 5", "BEGIN_PRIMITIVE 0",
          "PATCH_VERTEX " + x + " 33.5 100 0 0", "PATCH_VERTEX -88.8 33.5 100 0 0",
          "PATCH_VERTEX " + x + " 33.6 100 0 0", "END_PRIMITIVE", "END_PATCH"};
}

// A tile without object, polygon, network or raster definitions: DSFTool prints its first patch
// on the line right after the last TERRAIN_DEF line. That patch is cut at the area's edge like
// the next one, and each takes its own edge entry.
TEST_F(NewDSF, PatchRightAfterTheTerrainDefinitionsIsRewrittenLikeEveryOther) {
  // No NETWORK_DEF line here, so the first crossing patch starts on the line right after the last
  // TERRAIN_DEF.
  const Lines tile = Join({kHead, {kTileAgent}, kTerrainDefs, CrossingPatch("-88.9"),
                           CrossingPatch("-88.6"), kPatches, {kResult}});
  UseTile(tile, 3, 7);
  // 9 and 16 point into the first and second crossing patch; each patch comes out as the
  // GoodEdgeTris entry at the same position, drawn as a patch of its own.
  run.gen.tables.BadEdgePointIndex = {9, 16};
  run.gen.tables.GoodEdgeTris = {OutsidePart("-88.9"), OutsidePart("-88.6")};
  WriteNewDSF(run.gen, run.ctx);
  EXPECT_EQ(tools.textAtRun, Join({kHead, {kAgent}, kTerrainDefs, kDefLines, OutsidePartPatch("-88.9"),
                                   OutsidePartPatch("-88.6"), kKeptPatch, NewPatches(3), {kResult}}));
}

TEST_F(NewDSF, TileWithoutNewOrCutTrianglesIsLeftAlone) {
  // With neither final columns nor edge entries, nothing happens: no events, no commands, no
  // scenery folder, and DSFLines keeps its size.
  run.gen.tables.FinalGoodTris.clear();
  const std::size_t lines = run.gen.tables.DSFLines.size();
  WriteNewDSF(run.gen, run.ctx);
  EXPECT_TRUE(run.ctx.events().empty());
  EXPECT_TRUE(tools.commands.empty());
  EXPECT_FALSE(fs::exists(run.SceneryFolder()));
  EXPECT_EQ(run.gen.tables.DSFLines.size(), lines);
}

TEST_F(NewDSF, EdgeEntriesAloneOpenTheGate) {
  run.gen.tables.FinalGoodTris.clear();
  // One default edge entry is enough to write; with no final columns, no new patch is added, while
  // the inside patch still goes.
  run.gen.tables.GoodEdgeTris.resize(1);
  WriteNewDSF(run.gen, run.ctx);
  EXPECT_EQ(tools.textAtRun, Join({kHead, {kAgent}, kTerrainDefs, kDefLines, {kNetworkDef}, kKeptPatch, {kResult}}));
}

TEST_F(NewDSF, LogsRunsTheToolsAndResetsTheProgressBar) {
  // Version 10, so the commands include the pack and its test.
  run.gen.settings.cmboVersion = Version10;
  WriteNewDSF(run.gen, run.ctx);

  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Writing new DSF 1", true},
                                           {"Converting new DSF 1", true},
                                           {"New DSF 1 = " + Base() + ".dsf", false}}));
  const std::string staged = Staging() + "/+33-089.dsf";
  EXPECT_EQ(tools.commands,
            (Lines{"wine \"/opt/dsf tool/DSFTool.exe\" --text2dsf \"" + Base() + ".newdsf.txt\" \"" + staged + "\"",
                   "\"/opt/7-zip/7za\" a \"-o" + Staging() + "\" \"" + staged + ".7z\" \"" + staged + "\"",
                   "\"/opt/7-zip/7za\" t \"" + staged + ".7z\""}));
  const auto& events = run.ctx.events();
  ASSERT_GE(events.size(), 3u);
  // The progress setup with 0, 99 and 1 is the second event and the third from last.
  const RecordedEvent reset{RecordedEvent::Kind::SetupProgress, "", false, 0, 99, 1};
  EXPECT_EQ(events[1], reset);
  EXPECT_EQ(events[events.size() - 3], reset);
}

// One setting of FakeTools and the outcome it must lead to.
struct ConversionCase {
  std::string name;
  int version;
  int dsfToolStatus;
  std::optional<std::string> dsfToolWrites;  // nothing when empty
  int sevenZipStatus;
  const char* sevenZipWrites;  // before the packed file's bytes; nothing when null
  int sevenZipTestStatus;
  bool debugOutput;
  std::string tileDSF;       // what the tile's DSF holds afterwards
  const char* errorLine;     // logged after the three lines of every conversion, or nothing
  std::size_t commandCount;  // DSFTool, then 7-Zip's pack and test
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

// Logged after the three lines when the conversion fails; kPackError when packing fails.
const char* const kConvertError = "  An error occurred while converting new DSF 1";
const char* const kPackError = "  An error occurred while 7-zipping new DSF 1";
const char* const k7z = kSevenZipSignature.c_str();

// DSFTool and 7-Zip can exit 0 after writing something else than they were asked for: a DSF
// must be whole (on a full disk DSFTool leaves one cut short), an archive must begin like a 7z
// archive and pass 7-Zip's test.
std::vector<ConversionCase> ConversionCases() {
  // A refused conversion leaves the earlier DSF and makes only the DSFTool call. Versions 8 and 9
  // are never packed. A failed pack keeps the new DSF unpacked: two calls when the pack fails or
  // its archive lacks the signature, three when only the test fails.
  std::vector<ConversionCase> cases = {
      {"Version9Converted", Version9, 0, kNewDSF, 0, k7z, 0, false, kNewDSF, nullptr, 1},
      {"Version8Converted", Version8, 0, kNewDSF, 0, k7z, 0, false, kNewDSF, nullptr, 1},
      {"Version9DSFToolRefuses", Version9, 1, std::nullopt, 0, k7z, 0, false, kEarlierDSF, kConvertError, 1},
      {"Version9DSFToolWritesNothing", Version9, 0, std::nullopt, 0, k7z, 0, false, kEarlierDSF, kConvertError, 1},
      {"Version9DSFToolFailsAfterWriting", Version9, 2, kNewDSF, 0, k7z, 0, false, kEarlierDSF, kConvertError, 1},
      {"Version9DSFToolWritesGarbage", Version9, 0, kGarbage, 0, k7z, 0, false, kEarlierDSF, kConvertError, 1},
      {"Version9DSFToolWritesAnEmptyFile", Version9, 0, "", 0, k7z, 0, false, kEarlierDSF, kConvertError, 1},
      {"Version10ConvertedAndPacked", Version10, 0, kNewDSF, 0, k7z, 0, false, kPacked, nullptr, 3},
      {"Version11ConvertedAndPackedInDebugOutputMode", Version11, 0, kNewDSF, 0, k7z, 0, true, kPacked, nullptr, 3},
      {"Version11DSFToolRefusesAndNothingIsPacked", Version11, 1, std::nullopt, 0, k7z, 0, false, kEarlierDSF,
       kConvertError, 1},
      {"Version11DSFToolWritesGarbageAndNothingIsPacked", Version11, 0, kGarbage, 0, k7z, 0, false, kEarlierDSF,
       kConvertError, 1},
      {"Version11SevenZipFailsAndTheDSFStaysUnpacked", Version11, 0, kNewDSF, 2, k7z, 0, false, kNewDSF, kPackError,
       2},
      {"Version10SevenZipWritesNothing", Version10, 0, kNewDSF, 0, nullptr, 0, false, kNewDSF, kPackError, 2},
      {"Version10SevenZipWritesGarbage", Version10, 0, kNewDSF, 0, "this is not an archive", 0, false, kNewDSF,
       kPackError, 2},
      {"Version11ArchiveFailsSevenZipsTest", Version11, 0, kNewDSF, 0, k7z, 2, false, kNewDSF, kPackError, 3},
  };
  // Each broken DSF from the support helper adds a version 10 case where DSFTool exits 0; each
  // must be refused before anything is packed.
  for (test::BrokenDSF& broken : test::BrokenDSFs()) {
    cases.push_back({"Version10DSFToolWritesA" + broken.name + "AndNothingIsPacked", Version10, 0, broken.bytes, 0,
                     k7z, 0, false, kEarlierDSF, kConvertError, 1});
  }
  return cases;
}

class NewDSFConversion : public NewDSF, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(NewDSFConversion, ReplacesTheTileDSFOnlyWithANewOne) {
  const ConversionCase& c = GetParam();
  run.gen.settings.cmboVersion = c.version;
  run.gen.flags.DebugOutput = c.debugOutput;
  tools.dsfToolStatus = c.dsfToolStatus;
  tools.dsfToolWrites = c.dsfToolWrites;
  tools.sevenZipStatus = c.sevenZipStatus;
  tools.sevenZipWrites = c.sevenZipWrites;
  tools.sevenZipTestStatus = c.sevenZipTestStatus;
  // An earlier DSF is in place, so each case shows whether it was replaced.
  test::WriteFile(Base() + ".dsf", kEarlierDSF);

  WriteNewDSF(run.gen, run.ctx);

  EXPECT_EQ(test::ReadFile(Base() + ".dsf"), c.tileDSF);
  Entries expected{{"Writing new DSF 1", true},
                   {"Converting new DSF 1", true},
                   {"New DSF 1 = " + Base() + ".dsf", false}};
  if (c.errorLine != nullptr) expected.push_back({c.errorLine, true});
  EXPECT_EQ(run.ctx.logEntries(), expected);
  EXPECT_EQ(tools.commands.size(), c.commandCount);
  // Whatever the outcome, only the tile's DSF remains, plus the text in debug output mode.
  std::set<std::string> files = {"+33-089.dsf"};
  if (c.debugOutput) files.insert("+33-089.newdsf.txt");
  EXPECT_EQ(FilesInTenDegreeFolder(), files);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewDSFConversion, ::testing::ValuesIn(ConversionCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(NewDSF, FirstDSFOfATileThatFailsToConvertLeavesNoFile) {
  // With no earlier DSF and a failed conversion, the folder ends empty: nothing staged stays and
  // no DSF appears.
  tools.dsfToolStatus = 1;
  tools.dsfToolWrites = std::nullopt;
  WriteNewDSF(run.gen, run.ctx);
  EXPECT_TRUE(FilesInTenDegreeFolder().empty());
}

TEST_F(NewDSF, DSFToolThatCannotStartEndsTheRunAndLeavesTheEarlierDSF) {
  // A start failure propagates as ToolStartError, and the earlier DSF and the folder stay as they
  // were.
  tools.dsfToolCannotStart = true;
  test::WriteFile(Base() + ".dsf", kEarlierDSF);
  EXPECT_THROW(WriteNewDSF(run.gen, run.ctx), ToolStartError);
  EXPECT_EQ(test::ReadFile(Base() + ".dsf"), kEarlierDSF);
  EXPECT_EQ(FilesInTenDegreeFolder(), std::set<std::string>{"+33-089.dsf"});
}

TEST_F(NewDSF, TextThatCannotBeWrittenEndsTheStepBeforeDSFTool) {
  // Without Custom Scenery, every directory creation fails and is logged, then the writer throws
  // after "Writing new DSF 1" and before any tool runs.
  fs::remove_all(run.dir / "X-Plane/Custom Scenery");
  EXPECT_THROW(WriteNewDSF(run.gen, run.ctx), std::runtime_error);
  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Failed to create scenery directory", true},
                                           {"Failed to create Earth nav data directory", true},
                                           {"Failed to create DSF texture directory", true},
                                           {"Failed to create DSF folder directory", true},
                                           {"Writing new DSF 1", true}}));
  EXPECT_TRUE(tools.commands.empty());
}

}  // namespace
}  // namespace qlr
