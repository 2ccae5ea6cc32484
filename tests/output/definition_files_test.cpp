// The TER and POL writers: the text of each definition file, the file names and DefLines, and
// what happens when the scenery's folders cannot be made.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "output/output_fixtures.h"
#include "output/pol_writer.h"
#include "output/ter_writer.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Picks which writer a case runs, so the TER and POL cases share one test body.
enum class Writer { TER, POL };

struct TextCase {
  const char* name;
  Writer writer;
  std::function<void(Settings&)> change;
  bool singleImageDebug;
  // Compared without line ends; the test checks the final LF separately.
  Lines expected;  // the south-western image's file
};

// Leaves the example grid settings as they are.
void Ignore(Settings&) {}

// Every case runs on a 2 by 2 example grid and reads Test_1_1; the LOAD_CENTER height 27727 agrees
// with the SCALE height 27726.67 m rounded, and 27847 with 27846.64 m in the Mercator case.
const TextCase kTextCases[] = {
    {"TerLinear", Writer::TER, Ignore, false,
     {"I", "800", "TERRAIN", "", "BASE_TEX_NOWRAP ../textures/Test_1_1.png",
      "LOAD_CENTER 33.125000 -88.875000 27727 1024"}},
    {"TerNightTextures", Writer::TER, [](Settings& s) { s.chkHaveLIT = true; }, false,
     {"I", "800", "TERRAIN", "", "BASE_TEX_NOWRAP ../textures/Test_1_1.png",
      "LIT_TEX_NOWRAP ../textures/LIT_Test_1_1.png",
      "LOAD_CENTER 33.125000 -88.875000 27727 1024"}},
    {"TerNightTexturesOnly", Writer::TER,
     [](Settings& s) {
       // With LIT only, the TER file drops BASE_TEX_NOWRAP and keeps only the night texture.
       s.chkHaveLIT = true;
       s.chkLITonly = true;
     },
     false,
     {"I", "800", "TERRAIN", "", "LIT_TEX_NOWRAP ../textures/LIT_Test_1_1.png",
      "LOAD_CENTER 33.125000 -88.875000 27727 1024"}},
    {"TerLitOnlyWithoutNightTextures", Writer::TER, [](Settings& s) { s.chkLITonly = true; }, false,
     {"I", "800", "TERRAIN", "", "LOAD_CENTER 33.125000 -88.875000 27727 1024"}},
    {"TerSingleImageDebug", Writer::TER,
     [](Settings& s) {
       // Same image type and size as TerDdsOf4096, yet with the debug flag the texture is sid.png
       // and LOAD_CENTER gives 2048 instead of a .dds of 4096.
       s.chkHaveLIT = true;
       s.cmboImageType = 1;
       s.cmboImageSize = 0;
     },
     true,
     {"I", "800", "TERRAIN", "", "BASE_TEX_NOWRAP ../textures/sid.png",
      "LIT_TEX_NOWRAP ../textures/LIT_sid.png", "LOAD_CENTER 33.125000 -88.875000 27727 2048"}},
    {"TerDdsOf4096", Writer::TER,
     [](Settings& s) {
       s.cmboImageType = 1;
       s.cmboImageSize = 0;
     },
     false,
     {"I", "800", "TERRAIN", "", "BASE_TEX_NOWRAP ../textures/Test_1_1.dds",
      "LOAD_CENTER 33.125000 -88.875000 27727 4096"}},
    // The centre latitude of a Mercator cell is that of its mean Mercator ordinate.
    {"TerMercator", Writer::TER,
     [](Settings& s) {
       // Mercator moves the centre latitude from 33.125000 to 33.125631 and the height to 27847.
       s.cmboImageryLatitude = ImageryMercator;
       s.txtLatNorth = "33.251081706";
     },
     false,
     {"I", "800", "TERRAIN", "", "BASE_TEX_NOWRAP ../textures/Test_1_1.png",
      "LOAD_CENTER 33.125631 -88.875000 27847 1024"}},
    {"PolLinear", Writer::POL, Ignore, false,
     {"I", "850", "DRAPED_POLYGON", "", "TEXTURE_NOWRAP ../textures/Test_1_1.png",
      "SCALE 23330.295302622 27726.665676882", "LAYER_GROUP taxiways -1",
      "LOAD_CENTER 33.125000 -88.875000 27727 1024"}},
    {"PolNightTexturesAndLitOnly", Writer::POL,
     [](Settings& s) {
       // Unlike TER, the POL file keeps TEXTURE_NOWRAP when LIT only is set, and adds
       // TEXTURE_LIT_NOWRAP after it.
       s.chkHaveLIT = true;
       s.chkLITonly = true;
     },
     false,
     {"I", "850", "DRAPED_POLYGON", "", "TEXTURE_NOWRAP ../textures/Test_1_1.png",
      "TEXTURE_LIT_NOWRAP ../textures/LIT_Test_1_1.png", "SCALE 23330.295302622 27726.665676882",
      "LAYER_GROUP taxiways -1", "LOAD_CENTER 33.125000 -88.875000 27727 1024"}},
    // The night texture keeps the image's own name, and the texture size is the chosen one.
    {"PolSingleImageDebug", Writer::POL,
     [](Settings& s) {
       // Size index 3 gives 512 in LOAD_CENTER; only the day texture takes the debug name sid.png.
       s.chkHaveLIT = true;
       s.cmboImageType = 1;
       s.cmboImageSize = 3;
     },
     true,
     {"I", "850", "DRAPED_POLYGON", "", "TEXTURE_NOWRAP ../textures/sid.png",
      "TEXTURE_LIT_NOWRAP ../textures/LIT_Test_1_1.dds", "SCALE 23330.295302622 27726.665676882",
      "LAYER_GROUP taxiways -1", "LOAD_CENTER 33.125000 -88.875000 27727 512"}},
    {"PolMercatorAndLayer", Writer::POL,
     [](Settings& s) {
       s.cmboImageryLatitude = ImageryMercator;
       s.txtLatNorth = "33.251081706";
       s.cmboLayerGroup = 3;   // roads
       s.cmboLayerOffset = 0;  // 2
     },
     false,
     {"I", "850", "DRAPED_POLYGON", "", "TEXTURE_NOWRAP ../textures/Test_1_1.png",
      "SCALE 23330.128540820 27846.636901799", "LAYER_GROUP roads 2",
      "LOAD_CENTER 33.125631 -88.875000 27847 1024"}},
};

// Runs whichever writer the case names, with the same Generation and RunContext.
void Write(Writer writer, Generation& gen, RunContext& ctx) {
  if (writer == Writer::TER) {
    WriteTERFiles(gen, ctx);
  } else {
    WritePOLFiles(gen, ctx);
  }
}

class DefinitionText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DefinitionText, SouthWesternImageFile) {
  const TextCase& c = GetParam();
  test::OutputRun run;
  Settings s = test::ExampleGridSettings(2, 2);
  c.change(s);
  run.Use(s);
  run.gen.flags.SingleImageDebug = c.singleImageDebug;
  Write(c.writer, run.gen, run.ctx);

  // The file name comes from the scenery name "Test" and the start numbers 1 and 1.
  const fs::path file = c.writer == Writer::TER ? run.SceneryFolder() / "terrain/Test_1_1.ter"
                                                : run.SceneryFolder() / "polygons/Test_1_1.pol";
  EXPECT_EQ(test::ReadLines(file), c.expected);
  // Every line ends with LF, the last one too.
  EXPECT_EQ(test::ReadFile(file).back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(Cases, DefinitionText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With one column and two rows, the second row's file gets its own Mercator height rather than the
// first row's.
TEST(PolWriter, MercatorRowsOfOneColumnHaveTheirOwnHeight) {
  test::OutputRun run;
  Settings s = test::ExampleGridSettings(1, 2);
  s.cmboImageryLatitude = ImageryMercator;
  s.txtLatNorth = "33.251081706";
  run.Use(s);
  WritePOLFiles(run.gen, run.ctx);
  const Lines lines = test::ReadLines(run.SceneryFolder() / "polygons/Test_1_2.pol");
  // Eight lines: the POL layout, with SCALE at index 5 and LOAD_CENTER last.
  ASSERT_EQ(lines.size(), 8u);
  // The second row's edges are results of the Mercator formulas in double precision, so the
  // height agrees with the exact 27767.977995523652 m to the eighth decimal.
  EXPECT_EQ(lines[5].substr(0, 36), "SCALE 23263.601080560 27767.97799552");
  EXPECT_EQ(lines[7], "LOAD_CENTER 33.376353 -88.875000 27768 1024");
}

struct GridCase {
  const char* name;
  Writer writer;
  const char* folder;
  const char* extension;
  const char* defPrefix;
  const char* writing;
  const char* folderFailure;
};

// Per writer: its folder, extension, DefLines prefix, progress message and folder failure message.
const GridCase kGridCases[] = {
    {"TER", Writer::TER, "terrain", ".ter", "TERRAIN_DEF terrain/", "Writing TER files",
     "Failed to create TER file directory"},
    {"POL", Writer::POL, "polygons", ".pol", "POLYGON_DEF polygons/", "Writing POL files",
     "Failed to create POL file directory"},
};

class DefinitionGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(DefinitionGrid, OneFilePerImageInGridOrderNamedByTheStartNumbers) {
  const GridCase& c = GetParam();
  test::OutputRun run;
  Settings s = test::ExampleGridSettings(2, 2);
  // Start numbers 5 and 7 name the images from column 5 and row 7 on.
  s.txtXstart = "5";
  s.txtYstart = "7";
  run.Use(s);
  // A line left from an earlier run must be replaced, not appended to: the expected DefLines hold
  // only this run's four.
  run.gen.DefLines = {"left from an earlier run"};
  Write(c.writer, run.gen, run.ctx);

  Lines expected;
  // Grid order puts the column number first and runs it fastest: 5_7, 6_7, then 5_8, 6_8.
  for (const char* name : {"Test_5_7", "Test_6_7", "Test_5_8", "Test_6_8"}) {
    const std::string file = name + std::string(c.extension);
    expected.push_back(c.defPrefix + file);
    EXPECT_TRUE(fs::is_regular_file(run.SceneryFolder() / c.folder / file)) << file;
  }
  EXPECT_EQ(run.gen.DefLines, expected);
  // A run that makes its folders logs only the progress message.
  EXPECT_EQ(run.ctx.logEntries(), (std::vector<LogEntry>{{c.writing, true}}));
}

TEST_P(DefinitionGrid, OneImageGivesOneFileAndOneDefinition) {
  const GridCase& c = GetParam();
  test::OutputRun run;
  run.Use(test::ExampleGridSettings(1, 1));
  Write(c.writer, run.gen, run.ctx);
  EXPECT_EQ(run.gen.DefLines, Lines{c.defPrefix + std::string("Test_1_1") + c.extension});
  // Exactly one file in the definition folder, no extra or temporary ones.
  EXPECT_EQ(std::distance(fs::directory_iterator(run.SceneryFolder() / c.folder),
                          fs::directory_iterator()),
            1);
}

TEST_P(DefinitionGrid, MissingCustomSceneryIsLoggedThenTheFirstFileFails) {
  const GridCase& c = GetParam();
  test::OutputRun run;
  run.Use(test::ExampleGridSettings(1, 1));
  fs::remove_all(run.dir / "X-Plane/Custom Scenery");
  // Both folder failures are logged before the progress message; only opening the first file
  // throws.
  EXPECT_THROW(Write(c.writer, run.gen, run.ctx), std::runtime_error);
  EXPECT_EQ(run.ctx.logEntries(),
            (std::vector<LogEntry>{{"Failed to create scenery directory", true},
                                   {c.folderFailure, true},
                                   {c.writing, true}}));
}

TEST_P(DefinitionGrid, ExistingFilesAreOverwritten) {
  const GridCase& c = GetParam();
  test::OutputRun run;
  run.Use(test::ExampleGridSettings(1, 1));
  const fs::path file = run.SceneryFolder() / c.folder / (std::string("Test_1_1") + c.extension);
  // The older file is longer and ends in blank lines, so a file not truncated would end with an
  // empty line instead of LOAD_CENTER.
  test::WriteFile(file, "an older definition that was much longer than the new one\n\n\n\n\n\n\n\n");
  Write(c.writer, run.gen, run.ctx);
  EXPECT_EQ(test::ReadLines(file).front(), "I");
  EXPECT_EQ(test::ReadLines(file).back().substr(0, 12), "LOAD_CENTER ");
}

// A scenery name with a backslash names a folder inside the scenery's own folder: the file must
// land there, under the name its definition line gives, never as a file with a backslash in it.
// One image of the scenery "Area\Part", with the folders made beforehand.
void UseAreaPartScenery(test::OutputRun& run, const fs::path& madeFolder) {
  // Scenery "Area\Part" makes the folder Area/Part and names files Part_1_1 inside the subfolder
  // Area.
  Settings s = test::ExampleGridSettings(1, 1);
  s.txtSceneryName = "Area\\Part";
  run.Use(s);
  // The folder made here decides whether the subfolder Area inside the definition folder exists.
  fs::create_directories(run.dir / "X-Plane/Custom Scenery" / madeFolder);
}

TEST_P(DefinitionGrid, BackslashInTheSceneryNameIsAFolderOfTheFilePath) {
  const GridCase& c = GetParam();
  test::OutputRun run;
  UseAreaPartScenery(run, fs::path("Area/Part") / c.folder / "Area");
  const fs::path customScenery = run.dir / "X-Plane/Custom Scenery";
  Write(c.writer, run.gen, run.ctx);

  const std::string file = std::string("Part_1_1") + c.extension;
  // The file lands in the subfolder Area of the definition folder.
  EXPECT_TRUE(fs::is_regular_file(customScenery / "Area/Part" / c.folder / "Area" / file));
  EXPECT_FALSE(fs::exists(customScenery / "Area/Part" / c.folder / ("Area\\" + file)));
  // DefLines keep the backslash as the scenery name gives it.
  EXPECT_EQ(run.gen.DefLines, Lines{c.defPrefix + std::string("Area\\") + file});
}

TEST_P(DefinitionGrid, BackslashInTheSceneryNameIntoAMissingFolderFails) {
  const GridCase& c = GetParam();
  test::OutputRun run;
  // Only "Area" is made, so the writer must make Area/Part and its definition folder itself, but
  // not the subfolder Area inside it.
  UseAreaPartScenery(run, "Area");
  const fs::path customScenery = run.dir / "X-Plane/Custom Scenery";
  EXPECT_THROW(Write(c.writer, run.gen, run.ctx), std::runtime_error);
  // The scenery and definition folders were made; the name's own folder inside them was not.
  EXPECT_TRUE(fs::is_directory(customScenery / "Area/Part" / c.folder));
  EXPECT_TRUE(fs::is_empty(customScenery / "Area/Part" / c.folder));
}

INSTANTIATE_TEST_SUITE_P(Writers, DefinitionGrid, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
