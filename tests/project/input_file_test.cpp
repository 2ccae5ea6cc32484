/*
 * Tests ReadInputFile, SaveInputFile and InputFileLines, which move a Settings record and a
 * ToolPaths trio to and from the project input file and report through a run context. Reading
 * gives a key absent from the file its MissingKeyDefaults() value. A list value that matches none
 * of the list's items keeps the current selection, and an absent or empty path keeps the current
 * path. Saving writes a fixed 39-line layout under a .txt name and calls a yes/no callback before
 * replacing an existing file. It logs a start entry and a finish entry. The round-trip tests check
 * that a saved file reads back to the same Settings.
 */
#include "project/input_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/project_fixtures.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

using Entries = std::vector<LogEntry>;

// What reading a file without any key gives, starting from the window's opening values.
Settings MissingKeyDefaults() {
  // The four fields set here are the ones this test file pins to a missing-key value; every other
  // field keeps the value of a default-constructed Settings, as the full comparison in the
  // missing-file test requires.
  Settings s;
  s.cmboImageSize = 2;  // "1024"
  s.cmboImageType = 0;  // "PNG"
  s.cmboCoordinates = CoordinatesSouthwesternImage;
  s.cmboVersion = Version8;
  return s;
}

// The current tool paths for most tests; the X-Plane path holds a blank, which the saved line
// "Xplane = /opt/X-Plane 11" keeps.
const ToolPaths kPaths{"/opt/X-Plane 11", "/opt/xptools/DSFTool.exe", "/usr/bin/7za"};

class InputFileTest : public ::testing::Test {
 protected:
  // Every call writes the same input.txt in the test's temporary folder, so each loop case
  // overwrites the one before; the returned path is what ReadInputFile is given.
  std::string Write(const std::string& text) {
    const std::string path = (dir_ / "input.txt").string();
    test::WriteFile(path, text);
    return path;
  }

  test::TempDir dir_;
  // Collects log entries over every call made in a test; the loop tests never compare it, and the
  // overwrite test clears it before checking that a declined save logs nothing.
  RecordingRunContext log_;
};

// A missing file reads as an empty one: each settings key takes its missing-key value, even over
// changed settings, the paths stay as given, and both the start and the finish entries are logged.
TEST_F(InputFileTest, MissingFileReadsEveryDefaultAndKeepsThePaths) {
  Settings s = test::ChangedSettings();
  s.chkLITonly = true;
  ToolPaths paths = kPaths;
  const std::string name = (dir_ / "missing.txt").string();
  ReadInputFile(name, s, paths, log_);

  Settings expected = MissingKeyDefaults();
  expected.chkLITonly = true;  // never read nor changed
  EXPECT_EQ(s, expected);
  EXPECT_EQ(paths, kPaths);
  EXPECT_EQ(log_.logEntries(),
            (Entries{{"Reading input file " + name, false}, {"Input file read", true}}));
}

// An empty name returns before anything is logged or read, leaving both outputs exactly as given.
TEST_F(InputFileTest, EmptyNameReadsNothingAndLogsNothing) {
  Settings s = test::ChangedSettings();
  ToolPaths paths = kPaths;
  ReadInputFile("", s, paths, log_);
  EXPECT_EQ(s, test::ChangedSettings());
  EXPECT_EQ(paths, kPaths);
  EXPECT_TRUE(log_.events().empty());
}

// A case lists keys under their sections, and its lambda edits a copy of MissingKeyDefaults() into
// the expected result, so each case states only the fields its keys change.
struct KeyCase {
  const char* lines;                      // the file's text after the header
  std::function<void(Settings&)> expect;  // how the result differs from MissingKeyDefaults()
};

TEST_F(InputFileTest, ReadsEachKeyByItsRule) {
  // The outcomes pin matching rules. "ea" is not "EA", so it keeps the default. Any version other
  // than 9, 10 or 11, such as "12" or "eleven", gives Version11. "01" chooses the draped-polygon
  // method as "2" does, while "1" changes nothing. "x" gives Mercator as "2" does. The yes/no keys
  // are true for "YES" and "eyes" but not for "y".
  const std::vector<KeyCase> cases = {
      {"[Names]\nScenery = \"Test\"", [](Settings& s) { s.txtSceneryName = "Test"; }},
      {"[Names]\nScenery = 'Test'", [](Settings& s) { s.txtSceneryName = "Test"; }},
      {"[Images]\nLonImages = abc\nLatImages = 2.5",
       [](Settings& s) {
         // Count values are stored as typed; reading does not check that "abc" or "2.5" is a
         // number.
         s.txtLonImages = "abc";
         s.txtLatImages = "2.5";
       }},
      {"[Images]\nXImageStart = 3\nYImageStart =",
       [](Settings& s) {
         s.txtXstart = "3";
         // A key with nothing after the equals sign stores an empty text rather than being
         // skipped.
         s.txtYstart = "";
       }},
      {"[LOD]\nNearLOD = 1\nFarLOD = 2",
       [](Settings& s) {
         s.txtNearLOD = "1";
         s.txtFarLOD = "2";
       }},
      {"[InitCoords]\nCoordsType = EA",
       [](Settings& s) { s.cmboCoordinates = CoordinatesEntireArea; }},
      {"[InitCoords]\nCoordsType = ea", [](Settings&) {}},
      {"[InitCoords]\nLonWest = -89\nLonEast = -88\nLatSouth = 33\nLatNorth = 34",
       [](Settings& s) {
         s.txtLonWest = "-89";
         s.txtLonEast = "-88";
         s.txtLatSouth = "33";
         s.txtLatNorth = "34";
       }},
      {"[Other]\nVersion = 9", [](Settings& s) { s.cmboVersion = Version9; }},
      {"[Other]\nVersion = 10", [](Settings& s) { s.cmboVersion = Version10; }},
      {"[Other]\nVersion = 11", [](Settings& s) { s.cmboVersion = Version11; }},
      {"[Other]\nVersion = 12", [](Settings& s) { s.cmboVersion = Version11; }},
      {"[Other]\nVersion = eleven", [](Settings& s) { s.cmboVersion = Version11; }},
      {"[Other]\nMethod = 2", [](Settings& s) { s.cmboMethod = MethodDrapedPoly; }},
      {"[Other]\nMethod = 01", [](Settings& s) { s.cmboMethod = MethodDrapedPoly; }},
      {"[Other]\nMethod = 1", [](Settings&) {}},
      {"[Other]\nImageryLatitude = 2",
       [](Settings& s) { s.cmboImageryLatitude = ImageryMercator; }},
      {"[Other]\nImageryLatitude = x",
       [](Settings& s) { s.cmboImageryLatitude = ImageryMercator; }},
      {"[Other]\nLayerGroup = roads", [](Settings& s) { s.cmboLayerGroup = 3; }},
      {"[Other]\nLayerOffset = -2", [](Settings& s) { s.cmboLayerOffset = 4; }},
      {"[Images]\nImageSize = 4096\nImageType = DDS",
       [](Settings& s) {
         s.cmboImageSize = 0;
         s.cmboImageType = 1;
       }},
      {"[Other]\nCoverWater = YES", [](Settings& s) { s.chkCoverWater = true; }},
      {"[Other]\nCoverWater = eyes", [](Settings& s) { s.chkCoverWater = true; }},
      {"[Other]\nCoverWater = y", [](Settings&) {}},
      {"[Other]\nLITtextures = yes\nNewBlock = Yes\nUseOverlays = yEs",
       [](Settings& s) {
         s.chkHaveLIT = true;
         s.chkNewBlock = true;
         s.chkUseOverlays = true;
       }},
      {"[other]\nVERSION = 9", [](Settings& s) { s.cmboVersion = Version9; }},
  };
  // Each case reads into fresh Settings and ToolPaths, from a file that starts with the header
  // line and a blank line as a saved file does.
  for (const auto& c : cases) {
    Settings s;
    ToolPaths paths;
    ReadInputFile(Write(std::string("#### Quillmere Input File - v1.5 ####\n\n") + c.lines + "\n"),
                  s, paths, log_);
    Settings expected = MissingKeyDefaults();
    c.expect(expected);
    EXPECT_EQ(s, expected) << c.lines;
  }
}

// A present value that matches no item of its list leaves the index as it was instead of taking
// the missing-key value: "Taxiways" differs in case from "taxiways", and "+1", "333" and "png"
// miss too.
TEST_F(InputFileTest, ValuesOutsideAListKeepTheSelection) {
  Settings s;
  s.cmboLayerGroup = 2;   // "objects"
  s.cmboLayerOffset = 0;  // "2"
  s.cmboImageSize = 5;    // "128"
  s.cmboImageType = 1;    // "DDS"
  ToolPaths paths;
  ReadInputFile(Write("[Other]\nLayerGroup = Taxiways\nLayerOffset = +1\n"
                      "[Images]\nImageSize = 333\nImageType = png\n"),
                s, paths, log_);
  EXPECT_EQ(s.cmboLayerGroup, 2);
  EXPECT_EQ(s.cmboLayerOffset, 0);
  EXPECT_EQ(s.cmboImageSize, 5);
  EXPECT_EQ(s.cmboImageType, 1);
}

// A path changes only for a key whose value is not empty after quote removal, so the quoted "" for
// 7zip keeps the current path; section and key names match in any case, as "[paths]" and "7ZIP"
// show.
TEST_F(InputFileTest, EmptyOrMissingPathsKeepTheCurrentOnes) {
  struct PathCase {
    const char* text;
    ToolPaths expected;
  };
  const std::vector<PathCase> cases = {
      {"[Names]\nScenery = x\n", kPaths},
      {"[Paths]\nXplane = \nDSFTool =\n7zip = \"\"\n", kPaths},
      {"[Paths]\nXplane = /new/X-Plane\n",
       {"/new/X-Plane", kPaths.DSFToolPath, kPaths.SevenZipPath}},
      {"[paths]\nDSFTool = /new/DSFTool.exe\n7ZIP = /new/7zr\n",
       {kPaths.XPlanePath, "/new/DSFTool.exe", "/new/7zr"}},
  };
  for (const auto& c : cases) {
    Settings s;
    ToolPaths paths = kPaths;
    ReadInputFile(Write(c.text), s, paths, log_);
    EXPECT_EQ(paths, c.expected) << c.text;
  }
}

// The start entry is logged before the folder fails to load, the error is a std::runtime_error, no
// finish entry follows, and the settings are left untouched.
TEST_F(InputFileTest, ReadingAFolderThrowsAfterLoggingTheStart) {
  std::filesystem::create_directory(dir_ / "folder.txt");
  Settings s = test::ChangedSettings();
  ToolPaths paths;
  const std::string name = (dir_ / "folder.txt").string();
  EXPECT_THROW(ReadInputFile(name, s, paths, log_), std::runtime_error);
  EXPECT_EQ(s, test::ChangedSettings());
  EXPECT_EQ(log_.logEntries(), (Entries{{"Reading input file " + name, false}}));
}

// The chosen name already ends in .txt, so it is written as given. The expected text fixes the
// section order, one blank line between sections, and the spellings of list items, yes/no flags
// and coordinates.
TEST_F(InputFileTest, SavesTheExactLines) {
  const std::string chosen = (dir_ / "project.txt").string();
  const auto written =
      SaveInputFile(chosen, test::ChangedSettings(), kPaths, log_, [] { return true; });
  ASSERT_EQ(written, chosen);
  EXPECT_EQ(test::ReadFile(chosen),
            "#### Quillmere Input File - v1.5 ####\n"
            "\n"
            "[Paths]\n"
            "Xplane = /opt/X-Plane 11\n"
            "DSFTool = /opt/xptools/DSFTool.exe\n"
            "7zip = /usr/bin/7za\n"
            "\n"
            "[Names]\n"
            "Scenery = Testland\n"
            "\n"
            "[Images]\n"
            "LonImages = 3\n"
            "LatImages = 2\n"
            "XImageStart = 5\n"
            "YImageStart = 7\n"
            "ImageSize = 4096\n"
            "ImageType = PNG\n"
            "\n"
            "[LOD]\n"
            "NearLOD = 10.5\n"
            "FarLOD = 20000\n"
            "\n"
            "[InitCoords]\n"
            "CoordsType = SW\n"
            "LonWest = -89.0\n"
            "LonEast = -88.75\n"
            "LatSouth = 33.0\n"
            "LatNorth = 33.2\n"
            "\n"
            "[Other]\n"
            "Version = 10\n"
            "Method = 2\n"
            "ImageryLatitude = 2\n"
            "LayerGroup = terrain\n"
            "LayerOffset = 2\n"
            "CoverWater = yes\n"
            "LITtextures = yes\n"
            "NewBlock = yes\n"
            "UseOverlays = yes\n");
  EXPECT_EQ(log_.logEntries(),
            (Entries{{"Saving input file " + chosen, false}, {"Input file saved", true}}));
}

// Settings{} goes through the same item tables as any save, so its indexes come out as list texts
// such as "DDS", "EA" and "taxiways". Index 0 is the header, 1 the blank line, 2 "[Paths]" and 3
// the X-Plane path, which stays empty with nothing after the blank.
TEST_F(InputFileTest, WritesTheOpeningValuesAsTheirItems) {
  const std::vector<std::string> lines = InputFileLines(Settings{}, ToolPaths{});
  ASSERT_EQ(lines.size(), 39u);
  EXPECT_EQ(lines[3], "Xplane = ");
  EXPECT_EQ(lines[15], "ImageSize = 1024");
  EXPECT_EQ(lines[16], "ImageType = DDS");
  EXPECT_EQ(lines[23], "CoordsType = EA");
  EXPECT_EQ(lines[30], "Version = 11");
  EXPECT_EQ(lines[31], "Method = 1");
  EXPECT_EQ(lines[32], "ImageryLatitude = 1");
  EXPECT_EQ(lines[33], "LayerGroup = taxiways");
  EXPECT_EQ(lines[34], "LayerOffset = -1");
  EXPECT_EQ(lines[35], "CoverWater = no");
}

// The blanks around the scenery name are lost between save and read, so ChangedSettings' plain
// "Testland" comes back. The second half saves Settings{} over the same file, with the callback
// agreeing to replace it, and reads that back unchanged.
TEST_F(InputFileTest, SavingAndReadingBackGivesTheSameSettings) {
  Settings saved = test::ChangedSettings();
  saved.txtSceneryName = "  Testland ";  // blanks around a text are lost
  const auto written =
      SaveInputFile((dir_ / "round.txt").string(), saved, kPaths, log_, [] { return true; });
  ASSERT_TRUE(written);

  Settings read;
  ToolPaths paths;
  // written holds the name actually used, which is the one to read back.
  ReadInputFile(*written, read, paths, log_);
  EXPECT_EQ(read, test::ChangedSettings());
  EXPECT_EQ(paths, kPaths);

  // And the window's opening values survive a round trip too.
  ASSERT_TRUE(SaveInputFile(*written, Settings{}, kPaths, log_, [] { return true; }));
  ReadInputFile(*written, read, paths, log_);
  EXPECT_EQ(read, Settings{});
}

// Any extension other than .txt is replaced, and only the last one counts, so "my.project.cfg"
// becomes "my.project.txt"; a name with no extension gains ".txt", and nothing is written under
// the chosen name.
TEST_F(InputFileTest, SavesUnderTheTxtExtension) {
  struct NameCase {
    const char* chosen;
    const char* written;
  };
  for (const NameCase& c :
       {NameCase{"project.input", "project.txt"}, NameCase{"project", "project.txt"},
        NameCase{"my.project.cfg", "my.project.txt"}, NameCase{"notes.txt", "notes.txt"}}) {
    const auto written =
        SaveInputFile((dir_ / c.chosen).string(), Settings{}, kPaths, log_, [] { return true; });
    EXPECT_EQ(written, (dir_ / c.written).string()) << c.chosen;
    EXPECT_TRUE(std::filesystem::exists(dir_ / c.written)) << c.chosen;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "project.input"));
}

// The callback is asked only when the target file already exists. Declining returns std::nullopt,
// logs nothing and keeps the old contents; accepting replaces them and returns the name.
TEST_F(InputFileTest, AsksBeforeOverwritingAndDecliningWritesNothing) {
  const std::string name = (dir_ / "project.txt").string();
  int questions = 0;
  auto decline = [&] {
    ++questions;
    return false;
  };
  auto accept = [&] {
    ++questions;
    return true;
  };

  // A new file is written without a question.
  ASSERT_TRUE(SaveInputFile(name, Settings{}, kPaths, log_, decline));
  EXPECT_EQ(questions, 0);

  // The first save logged its two entries; clearing them lets the declined save be shown to log
  // nothing at all.
  log_.clearEvents();
  test::WriteFile(name, "keep me");
  EXPECT_EQ(SaveInputFile(name, test::ChangedSettings(), kPaths, log_, decline), std::nullopt);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(test::ReadFile(name), "keep me");
  EXPECT_TRUE(log_.events().empty());

  EXPECT_EQ(SaveInputFile(name, test::ChangedSettings(), kPaths, log_, accept), name);
  EXPECT_EQ(questions, 2);
  // Index 8 of the saved layout is the Scenery line, so this shows that the accepted save replaced
  // "keep me".
  EXPECT_EQ(test::ReadLines(name)[8], "Scenery = Testland");
}

// An empty name returns std::nullopt with no log entry, even with a callback that would allow
// overwriting.
TEST_F(InputFileTest, NoChosenNameSavesNothing) {
  EXPECT_EQ(SaveInputFile("", Settings{}, kPaths, log_, [] { return true; }), std::nullopt);
  EXPECT_TRUE(log_.events().empty());
}

// A file in a folder that does not exist cannot be opened for writing: std::runtime_error is
// thrown after the start entry is logged, and no finish entry follows.
TEST_F(InputFileTest, AFileThatCannotBeWrittenThrows) {
  const std::string name = (dir_ / "no such folder" / "project.txt").string();
  EXPECT_THROW(SaveInputFile(name, Settings{}, kPaths, log_, [] { return true; }),
               std::runtime_error);
  EXPECT_EQ(log_.logEntries(), (Entries{{"Saving input file " + name, false}}));
}

}  // namespace
}  // namespace qlr
