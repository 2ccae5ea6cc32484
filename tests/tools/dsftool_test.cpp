// The DSFTool stand-in: its text form round trips, it reads every text Quillmere writes, it
// refuses malformed texts the way DSFTool does, and its DSFs are framed as X-Plane's are.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dsf/md5_digest.h"
#include "support/dsf_bytes.h"
#include "support/test_files.h"
#include "tools/run_program.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using test::ProgramResult;
using test::ReadFile;
using test::RunProgram;
using test::TempDir;
using test::ToolPath;
using test::WriteFile;

// Texts exactly as X-Plane's DSFTool prints them.
const fs::path kExamples = fs::path(QUILLMERE_SOURCE_DIR) / "tests" / "tools" / "data";

// A small valid tile text, the base of the refusal cases.
constexpr const char* kMinimalTile = R"(I
800
DSF2TEXT

PROPERTY sim/west 12
PROPERTY sim/south 47
PROPERTY sim/east 13
PROPERTY sim/north 48
TERRAIN_DEF terrain_Water
TERRAIN_DEF terrain/a.ter
BEGIN_PATCH 1 0.0 -1.0 1 5
BEGIN_PRIMITIVE 0
PATCH_VERTEX 12.1 47.1 100 0 0
PATCH_VERTEX 12.2 47.1 100 0 0
PATCH_VERTEX 12.2 47.2 100 0 0
END_PRIMITIVE
END_PATCH
# Result code: 0
)";

// What the program writes for a Method 2 overlay (two images, one in this tile).
constexpr const char* kDrapedOverlayText = R"(I
800
DSF2TEXT

#/tmp/X Plane/Custom Scenery/Test/Earth nav data/+30-090/+33-089.newdsf.txt

PROPERTY sim/overlay 1
PROPERTY sim/west -89
PROPERTY sim/east -88
PROPERTY sim/north 34
PROPERTY sim/south 33
PROPERTY sim/planet earth
PROPERTY sim/creation_agent Quillmere
PROPERTY laminar/internal_revision 0
POLYGON_DEF polygons/Test_1_1.pol
POLYGON_DEF polygons/Test_2_1.pol

BEGIN_POLYGON 1 65535 4
BEGIN_WINDING
POLYGON_POINT -89.000000000 33.250000000 0.250000000 0.000000000
POLYGON_POINT -88.750000000 33.250000000 1.000000000 0.000000000
POLYGON_POINT -88.750000000 33.500000000 1.000000000 1.000000000
POLYGON_POINT -89.000000000 33.500000000 0.250000000 1.000000000
END_WINDING
END_POLYGON

# Result code: 0
)";

// A new beach-exclusion DSF.
constexpr const char* kExclusionText = R"(I
800
DSF2TEXT

PROPERTY sim/planet earth
PROPERTY sim/overlay 1
PROPERTY sim/creation_agent Quillmere
PROPERTY sim/exclude_bch -89.000000000/33.250000000/-88.200000000/34.000000000
PROPERTY sim/west -89
PROPERTY sim/east -88
PROPERTY sim/north 34
PROPERTY sim/south 33
# Result code: 0
)";

// A rewritten tile: new terrain definitions after the tile's own, the creation agent replaced,
// a road block that ended up before its patch line, a primitive whose triangles were all
// replaced by nothing, kept triangles, and a new 7-value patch per image.
constexpr const char* kRewrittenTile = R"(I
800 written by DSFTool 2.4.0-b1
DSF2TEXT

# file: raster.dsf

DIVISIONS 8
HEIGHTS 1.00000 -32768.0  # max encodeable 32767.00000
PROPERTY sim/planet earth
PROPERTY sim/creation_agent Quillmere v1.5
PROPERTY sim/west 12
PROPERTY sim/south 47
PROPERTY sim/east 13
PROPERTY sim/north 48
TERRAIN_DEF terrain_Water
TERRAIN_DEF terrain/Test_1_1.ter
TERRAIN_DEF terrain/Test_2_1.ter
POLYGON_DEF lib/g10/forests/mixed_cold.for
NETWORK_DEF lib/g10/roads.net
RASTER_DEF elevation
RASTER_DATA version=1 bpp=2 flags=5 width=4 height=4 scale=1.000000 offset=0.000000 RASTERFILE
BEGIN_POLYGON 0 255 2
BEGIN_WINDING
POLYGON_POINT 12.099996185 47.100000000
POLYGON_POINT 12.199996185 47.100000000
POLYGON_POINT 12.199996185 47.200000000
END_WINDING
END_POLYGON
BEGIN_SEGMENT 0 10 1 12.300000000 47.300000000 0.000000000
SHAPE_POINT 12.350000000 47.320000000 0.000000000
END_SEGMENT 2 12.400000000 47.400000000 0.000000000
BEGIN_PATCH 0 0.000000 -1.000000 1 5
BEGIN_PRIMITIVE 0
END_PRIMITIVE
BEGIN_PRIMITIVE 0
PATCH_VERTEX 12.000000000 47.000000000 -32768.000000000 -0.000015259 -0.000015259
PATCH_VERTEX 12.250000000 47.000000000 -32768.000000000 0.099992370 0.200000000
PATCH_VERTEX 12.250000000 47.250000000 -32768.000000000 -0.300007630 0.399984741
END_PRIMITIVE
END_PATCH
BEGIN_PATCH 1 0.0 -1.0 1 7
BEGIN_PRIMITIVE 0
PATCH_VERTEX 12.250000000 47.250000000 -32768.000000000 -0.000015259 -0.000015259 0.000000000 0.000000000
PATCH_VERTEX 12.250000000 47.500000000 412.123456789 -0.000015259 -0.000015259 0.000000000 1.000000000
PATCH_VERTEX 12.500000000 47.250000000 -32768.000000000 -0.000015259 -0.000015259 1.000000000 0.000000000
END_PRIMITIVE
END_PATCH
# Result code: 0
)";

// Replaces only the first occurrence. If from is missing, a test failure is recorded and the text
// is returned unchanged, so a broken case shows up instead of passing quietly.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Drops a trailing carriage return, so texts with CRLF line ends split into the same lines as
    // LF texts.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lines that carry content: no comments, no empty lines, and a RASTER_DATA line without the
// file it names (which is where the text was written).
std::vector<std::string> Significant(const std::string& text) {
  std::vector<std::string> kept;
  for (std::string line : Lines(text)) {
    if (line.empty() || line[0] == '#') continue;
    // Cuts at the last space, which drops the file name ending the line. The file name depends on
    // where the text was written, so it cannot match across runs.
    if (line.rfind("RASTER_DATA", 0) == 0) line = line.substr(0, line.rfind(' '));
    kept.push_back(line);
  }
  return kept;
}

// Every line but the "# file:" line, and RASTER_DATA lines without the file they name: what
// stays the same whatever the files are called.
std::vector<std::string> WithoutFileNames(const std::string& text) {
  std::vector<std::string> kept;
  for (std::string line : Lines(text)) {
    if (line.rfind("# file: ", 0) == 0) continue;
    if (line.rfind("RASTER_DATA", 0) == 0) line = line.substr(0, line.rfind(' '));
    kept.push_back(line);
  }
  return kept;
}

// The first word of each significant line. Tests compare these to check a text's commands without
// its values.
std::vector<std::string> CommandWords(const std::string& text) {
  std::vector<std::string> words;
  for (const std::string& line : Significant(text)) words.push_back(line.substr(0, line.find(' ')));
  return words;
}

// Each test gets a fresh TempDir. ToDsf and ToText run the dsftool program with --text2dsf or
// --dsf2text, plus optional environment entries such as DSFTOOL_CRLF=1.
class DsfToolTest : public ::testing::Test {
 protected:
  ProgramResult ToDsf(const fs::path& text, const fs::path& dsf, const std::vector<std::string>& env = {}) {
    return RunProgram(ToolPath("dsftool"), {"--text2dsf", text.string(), dsf.string()}, env);
  }
  ProgramResult ToText(const fs::path& dsf, const fs::path& text, const std::vector<std::string>& env = {}) {
    return RunProgram(ToolPath("dsftool"), {"--dsf2text", dsf.string(), text.string()}, env);
  }
  // text -> DSF -> text; returns the second text.
  std::string RoundTrip(const fs::path& text, const std::string& name) {
    // EXPECT rather than ASSERT, so a failed step still lets the caller report what it read. A
    // written DSF must start with the eight bytes XPLNEDSF.
    const fs::path dsf = dir / (name + ".dsf");
    ProgramResult made = ToDsf(text, dsf);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(ReadFile(dsf).substr(0, 8), "XPLNEDSF");
    ProgramResult printed = ToText(dsf, dir / (name + ".txt"));
    EXPECT_EQ(printed.status, 0) << printed.output;
    return ReadFile(dir / (name + ".txt"));
  }

  // Constructed anew for each test, so files from one test never reach another.
  TempDir dir;
};

TEST_F(DsfToolTest, ExampleTextsRoundTrip) {
  fs::copy_file(kExamples / "dsftool-text-mesh.txt", dir / "mesh.txt");
  fs::copy_file(kExamples / "dsftool-text-raster-tile.txt", dir / "raster.txt");
  std::string samples;
  // 16 two-byte samples, 32 bytes in all, written as the raster file that the example text names.
  for (int i = 0; i < 16; ++i) samples += {static_cast<char>(i * 7), static_cast<char>(i < 8 ? 0x01 : 0xFF)};
  WriteFile(dir / "elev.raw", samples);  // named relative to the text's folder

  for (const char* name : {"mesh", "raster"}) {
    const std::string original = ReadFile(dir / (std::string(name) + ".txt"));
    const std::string printed = RoundTrip(dir / (std::string(name) + ".txt"), std::string(name) + "-out");
    // The content lines must match exactly. The header and the "# file:" line differ from the
    // original, so they are checked on their own below.
    EXPECT_EQ(Significant(printed), Significant(original)) << name;
    const std::vector<std::string> lines = Lines(printed);
    ASSERT_GE(lines.size(), 8u);
    // The first four printed lines are always this header, whatever the input's second line said.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"I", "800 written by DSFTool 2.4.0-b1", "DSF2TEXT", ""}));
    // The "# file:" line names the DSF that was read, by the path it was given.
    EXPECT_EQ(lines[4], "# file: " + (dir / (std::string(name) + "-out.dsf")).string());
    EXPECT_EQ(lines.back(), "# Result code: 0");
  }
}

TEST_F(DsfToolTest, RasterIsWrittenBesideTheTextAndReadBack) {
  // The folder names and the raster's name hold spaces, so paths with spaces must survive both
  // ways.
  const fs::path folder = dir / "Global Scenery" / "X-Plane 11 Global Scenery";
  std::string samples;
  for (int i = 0; i < 16; ++i) samples += {static_cast<char>(0x80 + i), static_cast<char>(0x80 - i)};
  WriteFile(folder / "in raw.raw", samples);
  WriteFile(folder / "tile.txt", Replace(kRewrittenTile, "RASTERFILE", (folder / "in raw.raw").string()));
  ASSERT_EQ(ToDsf(folder / "tile.txt", folder / "tile.dsf").status, 0);
  ASSERT_EQ(ToText(folder / "tile.dsf", folder / "tile.dsf.txt").status, 0);

  // The printed raster is written beside the text, named after the text's file and the RASTER_DEF
  // name elevation.
  const fs::path raw = folder / "tile.dsf.txt.elevation.raw";
  EXPECT_EQ(ReadFile(raw), samples);
  const std::string text = ReadFile(folder / "tile.dsf.txt");
  // The RASTER_DATA line keeps every header value and names the new raw file by its full path.
  EXPECT_NE(text.find("\nRASTER_DATA version=1 bpp=2 flags=5 width=4 height=4 scale=1.000000 offset=0.000000 " +
                      raw.string() + "\n"),
            std::string::npos);
  // The printed text converts again (its raster named by full path), and prints as before.
  ASSERT_EQ(ToDsf(folder / "tile.dsf.txt", folder / "again.dsf").status, 0);
  ASSERT_EQ(ToText(folder / "again.dsf", folder / "again.txt").status, 0);
  // File names are left out, because the second text names again.dsf and its own raw file.
  EXPECT_EQ(WithoutFileNames(ReadFile(folder / "again.txt")), WithoutFileNames(text));
  EXPECT_EQ(ReadFile(folder / "again.txt.elevation.raw"), samples);
}

TEST_F(DsfToolTest, AcceptsEveryTextTheProgramWrites) {
  // 32 zero bytes, the size of the 4 by 4 two-byte raster that kRewrittenTile declares.
  WriteFile(dir / "elev.raw", std::string(32, '\0'));
  const std::vector<std::pair<const char*, std::string>> texts = {
      {"draped", kDrapedOverlayText},
      {"exclusion", kExclusionText},
      {"rewritten", Replace(kRewrittenTile, "RASTERFILE", (dir / "elev.raw").string())},
  };
  for (const auto& [name, text] : texts) {
    WriteFile(dir / (std::string(name) + ".txt"), text);
    const std::string printed = RoundTrip(dir / (std::string(name) + ".txt"), std::string(name) + "-out");
    // The printed text always states DIVISIONS and HEIGHTS; every other command comes back (the
    // body grouped as DSFTool groups it, which GroupsTheBodyAsDsfToolDoes pins).
    std::vector<std::string> words = CommandWords(printed);
    ASSERT_GE(words.size(), 5u);
    // Indices 0 to 2 are I, 800 and DSF2TEXT, so DIVISIONS and HEIGHTS must come right after the
    // header.
    EXPECT_EQ(words[3], "DIVISIONS");
    EXPECT_EQ(words[4], "HEIGHTS");
    std::erase_if(words, [](const std::string& w) { return w == "DIVISIONS" || w == "HEIGHTS"; });
    std::vector<std::string> expected = CommandWords(text);
    std::erase_if(expected, [](const std::string& w) { return w == "DIVISIONS" || w == "HEIGHTS"; });
    // Both lists are sorted, because the body comes back regrouped. What is compared is which
    // commands there are and how often each appears, not their order.
    std::ranges::sort(words);
    std::ranges::sort(expected);
    EXPECT_EQ(words, expected) << name;
    EXPECT_EQ(Lines(printed).back(), "# Result code: 0") << name;
  }
}

TEST_F(DsfToolTest, KeepsValuesAsWritten) {
  WriteFile(dir / "elev.raw", std::string(32, '\0'));
  WriteFile(dir / "t.txt", Replace(kRewrittenTile, "RASTERFILE", (dir / "elev.raw").string()));
  const std::string printed = RoundTrip(dir / "t.txt", "t-out");
  // Property text is kept word for word. The patch line's 0.0 and -1.0 come back with six
  // decimals, patch coordinates with nine, and the HEIGHTS line with its trailing remark.
  for (const char* line :
       {"PROPERTY sim/creation_agent Quillmere v1.5", "BEGIN_PATCH 1 0.000000 -1.000000 1 7",
        "PATCH_VERTEX 12.250000000 47.500000000 412.123456789 -0.000015259 -0.000015259 0.000000000 1.000000000",
        "BEGIN_SEGMENT 0 10 1 12.300000000 47.300000000 0.000000000",
        "HEIGHTS 1.00000 -32768.0  # max encodeable 32767.00000"}) {
    EXPECT_NE(printed.find(std::string("\n") + line + "\n"), std::string::npos) << line;
  }
  WriteFile(dir / "exclusion.txt", kExclusionText);
  const std::string exclusion = RoundTrip(dir / "exclusion.txt", "exclusion-out");
  EXPECT_NE(exclusion.find("\nPROPERTY sim/exclude_bch -89.000000000/33.250000000/-88.200000000/34.000000000\n"),
            std::string::npos);
  // A tile without terrain patches has no elevations of its own: DSFTool states this range.
  EXPECT_NE(exclusion.find("\nHEIGHTS 0.03125 0.0  # max encodeable 2047.96875\n"), std::string::npos);
}

// The stand-in prints a real DSFTool text back exactly as DSFTool printed it: the pool comments,
// the body grouped (objects, polygons, patches, the network segments inside the last patch or
// last of all), headings with three decimals, and the HEIGHTS of a tile without patches.
TEST_F(DsfToolTest, PrintsRealTextsAsDsfToolPrintsThem) {
  // The raster file that the raster example names relative to its folder, as in
  // ExampleTextsRoundTrip.
  WriteFile(dir / "elev.raw", std::string(32, '\0'));
  for (const char* name : {"dsftool-text-mesh", "dsftool-text-raster-tile", "real-xp9-overlay"}) {
    fs::copy_file(kExamples / (std::string(name) + ".txt"), dir / (std::string(name) + ".txt"));
    const std::string printed = RoundTrip(dir / (std::string(name) + ".txt"), std::string(name) + "-out");
    // Apart from file names, every line must match, comments and blank lines included.
    EXPECT_EQ(WithoutFileNames(printed), WithoutFileNames(ReadFile(kExamples / (std::string(name) + ".txt"))))
        << name;
  }
}

// Whole real tiles pass through the stand-in and come back as DSFTool printed them; only the
// pool sizes differ, which DSFTool counts without repeated points.
TEST_F(DsfToolTest, RealTilesComeBackAsDsfToolPrintedThem) {
  const fs::path tiles = fs::path(QUILLMERE_SOURCE_DIR) / "tests" / "mesh" / "data";
  // The XP11 text names this raster file beside it, so it is copied first.
  fs::copy_file(tiles / "real-xp11-terrain-crlf.txt.elevation.raw", dir / "real-xp11-terrain-crlf.txt.elevation.raw");
  for (const char* name : {"real-xp9-terrain", "real-xp11-terrain-crlf"}) {
    fs::copy_file(tiles / (std::string(name) + ".txt"), dir / (std::string(name) + ".txt"));
    const std::string printed = RoundTrip(dir / (std::string(name) + ".txt"), std::string(name) + "-out");
    // Keeps the pool number and p= but removes the s= count, the only part that differs.
    const std::regex poolSize("^(# pool +[0-9]+: p=[0-9]+ )s= *[0-9]+");
    std::vector<std::string> expected = WithoutFileNames(ReadFile(tiles / (std::string(name) + ".txt")));
    std::vector<std::string> lines = WithoutFileNames(printed);
    // The same cut is made in both texts, so the lines compare equal wherever else they agree.
    for (auto* text : {&expected, &lines}) {
      for (std::string& line : *text) line = std::regex_replace(line, poolSize, "$1");
    }
    EXPECT_EQ(lines, expected) << name;
  }
}

// The program's own order (a road before the patches, objects after them) comes back in
// DSFTool's order.
TEST_F(DsfToolTest, GroupsTheBodyAsDsfToolDoes) {
  WriteFile(dir / "elev.raw", std::string(32, '\0'));
  std::string text = Replace(kRewrittenTile, "RASTERFILE", (dir / "elev.raw").string());
  // Adds an object definition ahead of the polygon one, and an object placed last. The input then
  // holds an object after the patches and a road before them.
  text = Replace(text, "POLYGON_DEF", "OBJECT_DEF lib/house.obj\nPOLYGON_DEF");
  text = Replace(text, "# Result code: 0", "OBJECT 0 12.5 47.5 90.25\n# Result code: 0");
  WriteFile(dir / "t.txt", text);
  const std::vector<std::string> words = CommandWords(RoundTrip(dir / "t.txt", "t-out"));
  // The body starts at the first OBJECT, because objects are printed before everything else.
  const std::vector<std::string> body(std::ranges::find(words, "OBJECT"), words.end());
  // Objects come first, then polygons, then patches. The road segment comes inside the last patch,
  // before its END_PATCH.
  EXPECT_EQ(body, (std::vector<std::string>{
                      "OBJECT", "BEGIN_POLYGON", "BEGIN_WINDING", "POLYGON_POINT", "POLYGON_POINT",
                      "POLYGON_POINT", "END_WINDING", "END_POLYGON", "BEGIN_PATCH", "BEGIN_PRIMITIVE",
                      "END_PRIMITIVE", "BEGIN_PRIMITIVE", "PATCH_VERTEX", "PATCH_VERTEX", "PATCH_VERTEX",
                      "END_PRIMITIVE", "END_PATCH", "BEGIN_PATCH", "BEGIN_PRIMITIVE", "PATCH_VERTEX",
                      "PATCH_VERTEX", "PATCH_VERTEX", "END_PRIMITIVE", "BEGIN_SEGMENT", "SHAPE_POINT",
                      "END_SEGMENT", "END_PATCH"}));
  const std::string printed = ReadFile(dir / "t-out.txt");
  // Object coordinates are printed with nine decimals and the heading with three.
  EXPECT_NE(printed.find("\nOBJECT 0 12.500000000 47.500000000 90.250\n"), std::string::npos);
  // Each vertex and object lies in the eighth-of-a-degree cell that holds it (one on the edge of
  // two cells in the lower one); the polygon lies whole in a quarter-degree cell. The closing
  // line counts the terrain pools.
  const std::string ter5 = "  65535.00000 -32768.00000  2.00000 -1.00000  2.00000 -1.00000";
  const std::string ter7 = ter5 + "  1.00000 0.00000  1.00000 0.00000";
  const std::vector<std::string> lines = Lines(printed);
  ASSERT_GT(lines.size(), 16u);
  const std::vector<std::string> pools(lines.begin() + 6, lines.begin() + 16);
  EXPECT_EQ(pools, (std::vector<std::string>{
                       "# pool  0: p=5 s=    1  0.12500 12.00000  0.12500 47.00000" + ter5,
                       "# pool  1: p=5 s=    1  0.12500 12.12500  0.12500 47.00000" + ter5,
                       "# pool  2: p=5 s=    1  0.12500 12.12500  0.12500 47.12500" + ter5,
                       "# pool  3: p=7 s=    1  0.12500 12.12500  0.12500 47.12500" + ter7,
                       "# pool  4: p=7 s=    1  0.12500 12.12500  0.12500 47.37500" + ter7,
                       "# pool  5: p=7 s=    1  0.12500 12.37500  0.12500 47.12500" + ter7,
                       "# pool  6: p=3 s=    1  0.12500 12.37500  0.12500 47.37500  360.00000 0.00000",
                       "# pool  7: p=2 s=    3  0.25000 12.00000  0.25000 47.00000",
                       "# pool  8: # ter_pools found: 6",
                       ""}));
  EXPECT_EQ(lines[16], "DIVISIONS 8");
}

// name becomes the test's name; text is the malformed tile fed to --text2dsf.
struct Refusal {
  const char* name;
  std::string text;
  const char* says;  // part of the ERROR line
};

// Returns a copy, so each case can chain Replace calls on it.
std::string Minimal() { return kMinimalTile; }

class DsfToolRefusal : public DsfToolTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DsfToolRefusal, PrintsAnErrorAndWritesNoDsf) {
  // One byte short of the 32 that a 4 by 4 two-byte raster needs.
  WriteFile(dir / "short.raw", std::string(31, '\0'));
  std::string text = GetParam().text;
  // A text that holds the word SHORTRAW gets that word replaced by the real path of short.raw.
  if (text.find("SHORTRAW") != std::string::npos) text = Replace(text, "SHORTRAW", (dir / "short.raw").string());
  WriteFile(dir / "bad.txt", text);
  ProgramResult result = ToDsf(dir / "bad.txt", dir / "bad.dsf");
  EXPECT_NE(result.status, 0);
  // rfind with position 0 only looks at the start, so this checks that the output begins with
  // ERROR:.
  EXPECT_EQ(result.output.rfind("ERROR:", 0), 0u) << result.output;
  EXPECT_NE(result.output.find(GetParam().says), std::string::npos) << result.output;
  // A refused text must leave neither the DSF nor the .part file in the folder.
  EXPECT_FALSE(fs::exists(dir / "bad.dsf"));
  EXPECT_FALSE(fs::exists(dir / "bad.dsf.part"));
}

// Inserted after the first terrain definition, so polygon cases have a POLYGON_DEF with index 0.
const std::string kPolygonDef = "TERRAIN_DEF terrain/a.ter\nPOLYGON_DEF polygons/a.pol\n";

// Each case changes the minimal tile in one way. In PatchNotClosed, BEGIN_PATCH is the eleventh
// line of kMinimalTile: three header lines, a blank, four bounds and two terrain definitions come
// before it. TerrainWithoutDefinition asks for definition 2, where only 0 and 1 exist. LineTooLong
// adds a line of 522 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, DsfToolRefusal,
    ::testing::Values(
        Refusal{"UnknownCommand", Replace(Minimal(), "END_PATCH\n", "END_PATCH\nBEGIN_PATCHES 1\n"), "unknown command BEGIN_PATCHES"},
        Refusal{"VertexTooShort", Replace(Minimal(), "12.2 47.2 100 0 0", "12.2 47.2 100 0"), "PATCH_VERTEX has 4 values, the patch needs 5"},
        Refusal{"VertexTooLong", Replace(Minimal(), "12.2 47.2 100 0 0", "12.2 47.2 100 0 0 1"), "PATCH_VERTEX has 6 values"},
        Refusal{"PolygonWithoutDepth",
                Replace(Replace(Minimal(), "TERRAIN_DEF terrain/a.ter\n", kPolygonDef), "# Result",
                        "BEGIN_POLYGON 0 65535\nBEGIN_WINDING\nPOLYGON_POINT 12.1 47.1\nEND_WINDING\nEND_POLYGON\n# Result"),
                "without its depth"},
        Refusal{"PolygonPointWrongCount",
                Replace(Replace(Minimal(), "TERRAIN_DEF terrain/a.ter\n", kPolygonDef), "# Result",
                        "BEGIN_POLYGON 0 65535 4\nBEGIN_WINDING\nPOLYGON_POINT 12.1 47.1\nEND_WINDING\nEND_POLYGON\n# Result"),
                "POLYGON_POINT has 2 values, the polygon needs 4"},
        Refusal{"BoundMissing", Replace(Minimal(), "PROPERTY sim/north 48\n", ""), "no PROPERTY sim/north"},
        Refusal{"BoundNotWhole", Replace(Minimal(), "sim/west 12", "sim/west 12.5"), "sim/west 12.5 is not a whole degree"},
        Refusal{"BoundsEmpty", Replace(Minimal(), "sim/east 13", "sim/east 12"), "are empty"},
        Refusal{"NegativeElevationNotEncodable",
                Replace(Replace(Minimal(), "PROPERTY sim/west", "HEIGHTS 1.00000 0.0\nPROPERTY sim/west"), "12.2 47.1 100", "12.2 47.1 -5"),
                "the elevation -5.000000000 cannot be encoded"},
        Refusal{"ElevationAboveRange",
                Replace(Replace(Minimal(), "12.1 47.1 100", "12.1 47.1 -1"), "12.2 47.1 100", "12.2 47.1 40000"),
                "the elevation 40000.000000000 cannot be encoded"},
        Refusal{"OverlayWithPatches", Replace(Minimal(), "PROPERTY sim/west", "PROPERTY sim/overlay 1\nPROPERTY sim/west"),
                "overlay DSF (PROPERTY sim/overlay 1) cannot hold terrain patches"},
        Refusal{"NotMultipleOfThree", Replace(Minimal(), "PATCH_VERTEX 12.2 47.2 100 0 0\n", ""), "not a multiple of 3"},
        Refusal{"PatchNotClosed", Replace(Minimal(), "END_PATCH\n", ""), "ends inside the patch begun on line 11"},
        Refusal{"VertexOutsidePrimitive", Replace(Minimal(), "END_PRIMITIVE\n", "END_PRIMITIVE\nPATCH_VERTEX 1 2 3 4 5\n"), "PATCH_VERTEX does not belong"},
        Refusal{"TerrainWithoutDefinition", Replace(Minimal(), "BEGIN_PATCH 1", "BEGIN_PATCH 2"), "definition 2 has no TERRAIN_DEF line"},
        Refusal{"NotANumber", Replace(Minimal(), "12.1 47.1", "12,1 47.1"), "'12,1' is not a number"},
        Refusal{"PatchWithoutDepth", Replace(Minimal(), "BEGIN_PATCH 1 0.0 -1.0 1 5", "BEGIN_PATCH 1 0.0 -1.0 1"), "BEGIN_PATCH needs 5 values"},
        Refusal{"BadPrimitiveType", Replace(Minimal(), "BEGIN_PRIMITIVE 0", "BEGIN_PRIMITIVE 3"), "'3' is not a whole number from 0 to 2"},
        Refusal{"LineTooLong", Replace(Minimal(), "END_PATCH\n", "END_PATCH\n# " + std::string(520, 'x') + "\n"), "longer than 511"},
        Refusal{"NoHeader", Replace(Minimal(), "I\n800\n", "800\nI\n"), "does not start with the lines I, 800 and DSF2TEXT"},
        Refusal{"RasterFileMissing", Replace(Minimal(), "TERRAIN_DEF terrain/a.ter\n",
                "TERRAIN_DEF terrain/a.ter\nRASTER_DEF elevation\nRASTER_DATA version=1 bpp=2 flags=5 width=4 height=4 scale=1.0 offset=0.0 nowhere.raw\n"),
                "cannot read the raster file nowhere.raw"},
        Refusal{"RasterFileTooShort", Replace(Minimal(), "TERRAIN_DEF terrain/a.ter\n",
                "TERRAIN_DEF terrain/a.ter\nRASTER_DEF elevation\nRASTER_DATA version=1 bpp=2 flags=5 width=4 height=4 scale=1.0 offset=0.0 SHORTRAW\n"),
                "holds 31 bytes, not 32"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DsfToolTest, CommentsAndBlankSpaceAreIgnored) {
  // Leading spaces, a tab between words, doubled spaces and a trailing comment must all be read as
  // the plain line.
  std::string text = Replace(Minimal(), "BEGIN_PATCH 1 0.0 -1.0 1 5", "  BEGIN_PATCH\t1 0.0  -1.0 1 5   # a comment");
  // Blank lines, a line of spaces and a comment naming an unknown command are all skipped.
  text = Replace(text, "END_PATCH\n", "END_PATCH\n\n   \n# BEGIN_PATCHES would be unknown\n");
  WriteFile(dir / "t.txt", text);
  ProgramResult result = ToDsf(dir / "t.txt", dir / "t.dsf");
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST_F(DsfToolTest, WritesCrLfOnRequestAndReadsIt) {
  fs::copy_file(kExamples / "dsftool-text-mesh.txt", dir / "mesh.txt");
  ASSERT_EQ(ToDsf(dir / "mesh.txt", dir / "mesh.dsf").status, 0);
  ASSERT_EQ(ToText(dir / "mesh.dsf", dir / "lf.txt").status, 0);
  // The environment entry DSFTOOL_CRLF=1 asks for CRLF line ends.
  ASSERT_EQ(ToText(dir / "mesh.dsf", dir / "crlf.txt", {"DSFTOOL_CRLF=1"}).status, 0);

  const std::string lf = ReadFile(dir / "lf.txt");
  const std::string crlf = ReadFile(dir / "crlf.txt");
  EXPECT_EQ(lf.find('\r'), std::string::npos);
  std::string expected;
  // The CRLF text must be the LF text with each line feed preceded by a carriage return, and no
  // other change.
  for (char c : lf) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(crlf, expected);

  ASSERT_EQ(ToDsf(dir / "crlf.txt", dir / "from-crlf.dsf").status, 0);
  // Reading the CRLF text must give a DSF identical byte for byte to the one made from the LF
  // text.
  EXPECT_EQ(ReadFile(dir / "from-crlf.dsf"), ReadFile(dir / "mesh.dsf"));
}

std::uint32_t LittleEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Reads four bytes at `at`, lowest byte first. The caller must ensure four bytes are there.
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return value;
}

using dsf::kDigestSize;

// Every byte of the file but the 12 of the header and the 16 of the digest.
std::string AtomsOf(const std::string& dsf) { return dsf.substr(12, dsf.size() - 12 - kDigestSize); }

// The DSF's atoms with the first one's size set to `size`, under a digest that matches.
std::string WithFirstAtomSize(const std::string& dsf, std::uint32_t size) {
  std::string atoms = AtomsOf(dsf);
  // Bytes 4 to 7 of the first atom hold its size, lowest byte first. DSFFile then rebuilds the
  // header and the digest, so only the size is wrong.
  for (std::size_t i = 0; i < 4; ++i) atoms[4 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  return test::DSFFile(atoms);
}

// What X-Plane's reader and the program's check look at: the header, top-level atoms whose sizes
// count their own 8-byte header and run up to the digest, and the MD5 digest of all before it.
// The file is laid out again from its atoms by the tests' own writer, byte for byte.
TEST_F(DsfToolTest, WritesItsDSFInXPlanesEnvelope) {
  WriteFile(dir / "mesh.txt", kMinimalTile);
  ASSERT_EQ(ToDsf(dir / "mesh.txt", dir / "mesh.dsf").status, 0);
  const std::string dsf = ReadFile(dir / "mesh.dsf");
  ASSERT_GE(dsf.size(), 12 + kDigestSize);
  const std::string atoms = AtomsOf(dsf);

  std::vector<std::string> codes;
  std::string laidOut;
  // Walks the top-level atoms. Each one's size moves the cursor to the next, and the walk must end
  // exactly at the digest.
  for (std::size_t at = 0; at < atoms.size();) {
    ASSERT_GE(atoms.size() - at, 8u) << "an atom header at " << at;
    const std::uint32_t id = LittleEndian32(atoms, at);
    const std::uint32_t size = LittleEndian32(atoms, at + 4);
    // A size counts its own 8-byte header, so anything below 8 cannot be an atom.
    ASSERT_GE(size, 8u);
    ASSERT_LE(size, atoms.size() - at);
    std::string code;
    // The id was read lowest byte first, so the code is built from the high byte down to read in
    // its usual order.
    for (int shift = 24; shift >= 0; shift -= 8) code += static_cast<char>((id >> shift) & 0xFF);
    codes.push_back(code);
    laidOut += test::DSFAtom(code, atoms.substr(at + 8, size - 8));
    at += size;
  }
  // The minimal tile has exactly these five atoms, in this order.
  EXPECT_EQ(codes, (std::vector<std::string>{"PROP", "DEFS", "HGHT", "RAST", "BODY"}));
  // Rebuilding from the parsed atoms must give the same file. This pins the header and the digest
  // too.
  EXPECT_EQ(test::DSFFile(laidOut), dsf);
}

// bytes derives the input from a valid DSF made in the test. resultCode is the number expected on
// the text's last line.
struct Unreadable {
  const char* name;
  std::string (*bytes)(const std::string& goodDsf);  // nullptr: no file at all
  int resultCode;
};

class DsfToolUnreadable : public DsfToolTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(DsfToolUnreadable, WritesANonZeroResultCodeAndExitsZero) {
  WriteFile(dir / "mesh.txt", kMinimalTile);
  ASSERT_EQ(ToDsf(dir / "mesh.txt", dir / "good.dsf").status, 0);
  // With no bytes function, in.dsf is never written, so the tool is given a missing file.
  if (GetParam().bytes) WriteFile(dir / "in.dsf", GetParam().bytes(ReadFile(dir / "good.dsf")));
  ProgramResult result = ToText(dir / "in.dsf", dir / "out.txt");
  // The tool exits with 0 even when it cannot read. The failure shows only in the text it writes:
  // the three header lines and the result code.
  EXPECT_EQ(result.status, 0) << result.output;
  const std::vector<std::string> lines = Lines(ReadFile(dir / "out.txt"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "I");
  EXPECT_EQ(lines.back(), "# Result code: " + std::to_string(GetParam().resultCode));
  EXPECT_EQ(CommandWords(ReadFile(dir / "out.txt")), (std::vector<std::string>{"I", "800", "DSF2TEXT"}));
}

// Result codes: 1 for a missing file, 2 for a 7z archive, 3 for a later version, 4 for every
// damaged form. LaterVersion sets byte 8, the first one after the eight-byte XPLNEDSF mark, to 99.
INSTANTIATE_TEST_SUITE_P(
    Cases, DsfToolUnreadable,
    ::testing::Values(
        Unreadable{"Missing", nullptr, 1},
        Unreadable{"SevenZipArchive", [](const std::string&) { return std::string("7z\xBC\xAF\x27\x1C\x00\x04 packed", 15); }, 2},
        Unreadable{"LaterVersion", [](const std::string& good) { std::string b = good; b[8] = 99; return b; }, 3},
        Unreadable{"Damaged", [](const std::string& good) { std::string b = good; b[b.size() / 2] ^= 0x40; return b; }, 4},
        Unreadable{"Truncated", [](const std::string& good) { return good.substr(0, good.size() - 20); }, 4},
        Unreadable{"OneByteShort", [](const std::string& good) { return good.substr(0, good.size() - 1); }, 4},
        Unreadable{"WrongDigest", [](const std::string& good) { std::string b = good; b.back() ^= 0x01; return b; }, 4},
        Unreadable{"AtomSmallerThanItsHeader", [](const std::string& good) { return WithFirstAtomSize(good, 4); }, 4},
        Unreadable{"AtomRunsIntoTheDigest",
                   [](const std::string& good) {
                     // One byte more than all the atoms together, so the first atom claims to run
                     // past the start of the digest.
                     return WithFirstAtomSize(good, static_cast<std::uint32_t>(AtomsOf(good).size() + 1));
                   },
                   4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DsfToolTest, WrongArgumentsShowUsage) {
  // An empty argument list, too few arguments, an unknown option and too many arguments must each
  // end with status 2 and print the usage.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"--dsf2text", "a"}, {"--txt2dsf", "a", "b"}, {"--text2dsf", "a", "b", "c"}}) {
    ProgramResult result = RunProgram(ToolPath("dsftool"), args);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("usage: dsftool --dsf2text"), std::string::npos);
  }
}

}  // namespace
}  // namespace qlr
