/*
 * Tests the paths file and the choice of a tool path. SavePathsFile writes a fixed header and a
 * [Paths] section with three keys and logs one status line; ReadPathsFile trims and unquotes the
 * values, matches section and key names in any case and replaces only the keys that are present;
 * both throw std::runtime_error when the file cannot be used. The chooser tests check which dialog
 * each tool kind gets, which ToolPaths member the kind refers to, and that a cancelled choice
 * keeps the current path.
 */
#include "project/paths_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/recording_run_context.h"
#include "project/tool_path_choice.h"
#include "support/test_files.h"

namespace qlr {
namespace {

// Shared sample paths; the blank inside the X-Plane folder name checks that inner spaces survive
// saving and reading.
const ToolPaths kPaths{"/opt/X-Plane 11", "/opt/xptools/DSFTool.exe", "/usr/bin/7za"};

TEST(PathsFileTest, SavesTheExactLinesAndLogs) {
  test::TempDir dir;
  const std::string file = (dir / std::string(PathsFileName)).string();
  RecordingRunContext log;
  SavePathsFile(file, kPaths, log);
  EXPECT_EQ(test::ReadFile(file),
            "#### Quillmere Path Settings ####\n"
            "\n"
            "[Paths]\n"
            "Xplane = /opt/X-Plane 11\n"
            "DSFTool = /opt/xptools/DSFTool.exe\n"
            "7zip = /usr/bin/7za\n");
  // Saving logs exactly one entry, with its status flag set.
  EXPECT_EQ(log.logEntries(), (std::vector<LogEntry>{{"Paths file saved", true}}));
}

TEST(PathsFileTest, ReadsBackWhatItSavedExceptSurroundingBlanks) {
  test::TempDir dir;
  const std::string file = (dir / "qlrpaths.dat").string();
  RecordingRunContext log;
  // A leading blank, a trailing blank and a trailing tab are written as given; reading trims them,
  // so the result equals kPaths.
  SavePathsFile(file, {" /opt/X-Plane 11 ", "/opt/xptools/DSFTool.exe", "/usr/bin/7za\t"}, log);
  ToolPaths read;
  ReadPathsFile(file, read);
  EXPECT_EQ(read, kPaths);
}

TEST(PathsFileTest, PresentKeysReplaceEvenWhenEmptyAndMissingKeysKeep) {
  struct PathsCase {
    const char* name;
    const char* text;  // nullptr: no file at all
    ToolPaths expected;
  };
  const std::vector<PathsCase> cases = {
      {"no file", nullptr, kPaths},
      {"empty DSFTool value", "[Paths]\nXplane = /x\nDSFTool = \n7zip = /z\n", {"/x", "", "/z"}},
      {"no DSFTool line", "[Paths]\nXplane = /x\n7zip = /z\n", {"/x", kPaths.DSFToolPath, "/z"}},
      {"no Paths section", "#### Quillmere Path Settings ####\n\nXplane = /x\n", kPaths},
      {"names in any case, quoted, CR LF",
       "[PATHS]\r\nxplane = \"/x y\"\r\n7Zip = '/z'\r\n",
       {"/x y", kPaths.DSFToolPath, "/z"}},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    const std::string file = (dir / "qlrpaths.dat").string();
    // Without text no file is made: a missing file reads nothing, throws nothing and keeps every
    // path.
    if (c.text) test::WriteFile(file, c.text);
    // Starting from kPaths makes a key absent from the file visibly keep its value.
    ToolPaths paths = kPaths;
    ReadPathsFile(file, paths);
    EXPECT_EQ(paths, c.expected) << c.name;
  }
}

TEST(PathsFileTest, FailuresThrow) {
  test::TempDir dir;
  // A folder where the file should be makes reading fail.
  std::filesystem::create_directory(dir / "qlrpaths.dat");
  ToolPaths paths = kPaths;
  EXPECT_THROW(ReadPathsFile((dir / "qlrpaths.dat").string(), paths), std::runtime_error);
  // The failed read leaves every path as it was.
  EXPECT_EQ(paths, kPaths);

  RecordingRunContext log;
  EXPECT_THROW(SavePathsFile((dir / "missing" / "qlrpaths.dat").string(), kPaths, log),
               std::runtime_error);
  // Saving into a folder that does not exist throws before anything is logged.
  EXPECT_TRUE(log.events().empty());
}

// The last row expects that any other kind, even a lowercase "x-plane", gets the 7-zip path and a
// file dialog whose title names the kind; only "X-Plane" asks for a folder.
TEST(ToolPathChoiceTest, EachKindHasItsChooserAndPath) {
  struct KindCase {
    const char* kind;
    ToolPathChooser chooser;
    // Pointer to the ToolPaths member that ToolPathOfKind must return for this kind.
    std::string ToolPaths::*path;
  };
  const std::vector<KindCase> cases = {
      {"X-Plane", {true, "Select the X-Plane folder"}, &ToolPaths::XPlanePath},
      {"DSFTool", {false, "Select the DSFTool executable"}, &ToolPaths::DSFToolPath},
      {"7-zip", {false, "Select the 7-zip executable (7za or 7zr)"}, &ToolPaths::SevenZipPath},
      {"x-plane", {false, "Select the x-plane executable (7za or 7zr)"}, &ToolPaths::SevenZipPath},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooserForToolPath(c.kind), c.chooser) << c.kind;
    ToolPaths paths = kPaths;
    // Addresses are compared, so ToolPathOfKind must return a reference into the given object, not
    // a copy.
    EXPECT_EQ(&ToolPathOfKind(paths, c.kind), &(paths.*c.path)) << c.kind;
  }
}

TEST(ToolPathChoiceTest, CancellingKeepsTheCurrentPath) {
  std::vector<ToolPathChooser> shown;
  // Records each chooser shown and cancels.
  auto cancel = [&](const ToolPathChooser& c) -> std::optional<std::string> {
    shown.push_back(c);
    return std::nullopt;
  };
  // Records each chooser shown and picks a fixed file.
  auto choose = [&](const ToolPathChooser& c) -> std::optional<std::string> {
    shown.push_back(c);
    return "/chosen/7zr";
  };
  // A chooser that returns nullopt leaves the current path as the result.
  EXPECT_EQ(SelectToolPath(kPaths, SevenZipKind, cancel), kPaths.SevenZipPath);
  EXPECT_EQ(SelectToolPath(kPaths, SevenZipKind, choose), "/chosen/7zr");
  EXPECT_EQ(SelectToolPath(kPaths, XPlaneKind, cancel), kPaths.XPlanePath);
  // Every call shows its chooser once, even when it is cancelled; the third is the X-Plane folder
  // dialog.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2], ChooserForToolPath("X-Plane"));
}

}  // namespace
}  // namespace qlr
