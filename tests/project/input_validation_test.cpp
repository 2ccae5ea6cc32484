#include "project/input_validation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "project/project_fixtures.h"
#include "project/recording_run_context.h"
#include "support/case_name.h"

namespace qlr {
namespace {

const char* const kEmpty =
    "One or more of the fields is empty, please complete the form before attempting to the "
    "generate the scenery files.";
const char* const kNotSelected =
    "You have not selected at least one of the program paths.  Please select the correct path "
    "using the Quillmere/Paths menu.";
const char* const kBlankPath =
    "You have left a path blank in the input file.  Please select the correct path using the "
    "buttons above.";
const char* const kLongitudes =
    "Your longitudes are incorrectly input.  Please correct them and try again.";
const char* const kLatitudes =
    "Your latitudes are incorrectly input.  Please correct them and try again.";
const char* const kImageCounts =
    "One of the \"number of images\" fields is invalid, please correct the values in these fields "
    "and try again.";
const char* const kComma = "You must use a period (\".\") for decimation, not a comma (\",\").";
const char* const kBadPath = "One of your paths is set incorrectly.  Check them and try again.";
const char* const kSceneryName =
    "Your scenery name must name a folder inside Custom Scenery.  Please correct the field "
    "\"What do you want the scenery name to be?\": it may hold sub-folders, but no \"..\" part "
    "and no \"/\" or \"\\\" at its start.";

struct ValidationCase {
  const char* name;
  std::function<void(Settings&, ToolPaths&, const test::ToolSetup&)> change;
  const char* message;  // nullptr: every check passes
};

void Version(Settings& s, int version) { s.cmboVersion = version; }

const std::vector<ValidationCase>& Cases() {
  using S = Settings;
  using P = ToolPaths;
  using T = test::ToolSetup;
  static const std::vector<ValidationCase> cases = {
      {"valid", [](S&, P&, const T&) {}, nullptr},
      {"empty scenery name", [](S& s, P&, const T&) { s.txtSceneryName = ""; }, kEmpty},
      {"empty west-east count", [](S& s, P&, const T&) { s.txtLonImages = ""; }, kEmpty},
      {"empty south-north count", [](S& s, P&, const T&) { s.txtLatImages = ""; }, kEmpty},
      {"empty west", [](S& s, P&, const T&) { s.txtLonWest = ""; }, kEmpty},
      {"empty east", [](S& s, P&, const T&) { s.txtLonEast = ""; }, kEmpty},
      {"empty south", [](S& s, P&, const T&) { s.txtLatSouth = ""; }, kEmpty},
      {"empty north", [](S& s, P&, const T&) { s.txtLatNorth = ""; }, kEmpty},
      {"empty near LOD", [](S& s, P&, const T&) { s.txtNearLOD = ""; }, kEmpty},
      {"empty far LOD with everything else wrong",
       [](S& s, P& p, const T&) {
         s.txtFarLOD = "";
         s.txtLonWest = "5,5";
         s.txtLatImages = "0";
         p = {"Not Found", "", ""};
       },
       kEmpty},
      {"empty start numbers",
       [](S& s, P&, const T&) {
         s.txtXstart = "";
         s.txtYstart = "";
       },
       nullptr},
      {"scenery name of one blank", [](S& s, P&, const T&) { s.txtSceneryName = " "; }, nullptr},
      {"empty far LOD before a scenery name outside Custom Scenery",
       [](S& s, P&, const T&) {
         s.txtFarLOD = "";
         s.txtSceneryName = "../x";
       },
       kEmpty},
      {"scenery name outside Custom Scenery before a path not found",
       [](S& s, P& p, const T&) {
         s.txtSceneryName = "../x";
         p.XPlanePath = "Not Found";
       },
       kSceneryName},
      {"X-Plane not found", [](S&, P& p, const T&) { p.XPlanePath = "Not Found"; }, kNotSelected},
      {"DSFTool not found before a blank path",
       [](S&, P& p, const T&) {
         p.DSFToolPath = "Not Found";
         p.XPlanePath = "";
       },
       kNotSelected},
      {"7-Zip not found for X-Plane 11",
       [](S& s, P& p, const T&) {
         Version(s, Version11);
         p.SevenZipPath = "Not Found";
       },
       kNotSelected},
      {"7-Zip not found for X-Plane 9",
       [](S& s, P& p, const T&) {
         Version(s, Version9);
         p.SevenZipPath = "Not Found";
       },
       nullptr},
      {"not found in other case is a wrong path",
       [](S&, P& p, const T&) { p.DSFToolPath = "not found"; }, kBadPath},
      {"blank X-Plane path", [](S&, P& p, const T&) { p.XPlanePath = ""; }, kBlankPath},
      {"blank DSFTool path", [](S&, P& p, const T&) { p.DSFToolPath = ""; }, kBlankPath},
      {"blank 7-Zip path for X-Plane 10",
       [](S& s, P& p, const T&) {
         Version(s, Version10);
         p.SevenZipPath = "";
       },
       kBlankPath},
      {"blank 7-Zip path for X-Plane 8", [](S&, P& p, const T&) { p.SevenZipPath = ""; }, nullptr},
      {"equal longitudes",
       [](S& s, P&, const T&) {
         s.txtLonWest = "-88.5";
         s.txtLonEast = "-88.5";
       },
       nullptr},
      {"west beyond east",
       [](S& s, P&, const T&) {
         s.txtLonWest = "-88.4";
         s.txtLonEast = "-88.5";
       },
       kLongitudes},
      {"south beyond north", [](S& s, P&, const T&) { s.txtLatSouth = "34.6"; }, kLatitudes},
      {"count 0", [](S& s, P&, const T&) { s.txtLonImages = "0"; }, kImageCounts},
      {"count abc", [](S& s, P&, const T&) { s.txtLatImages = "abc"; }, kImageCounts},
      {"negative count", [](S& s, P&, const T&) { s.txtLatImages = "-2"; }, kImageCounts},
      {"count 1.5", [](S& s, P&, const T&) { s.txtLonImages = "1.5"; }, nullptr},
      {"commas in both latitudes read as 0",
       [](S& s, P&, const T&) {
         s.txtLatSouth = "33,1";
         s.txtLatNorth = "33,5";
       },
       kComma},
      {"comma in west fails the longitude order first",
       [](S& s, P&, const T&) { s.txtLonWest = "5,5"; }, kLongitudes},
      {"comma in far LOD", [](S& s, P&, const T&) { s.txtFarLOD = "-1,0"; }, kComma},
      {"comma in near LOD", [](S& s, P&, const T&) { s.txtNearLOD = "0,0"; }, kComma},
      {"DSFTool path is a folder", [](S&, P& p, const T& t) { p.DSFToolPath = t.dir().str(); },
       nullptr},
      {"DSFTool missing",
       [](S&, P& p, const T& t) { p.DSFToolPath = (t.dir() / "none.exe").string(); }, kBadPath},
      {"X-Plane path is a file", [](S&, P& p, const T&) { p.XPlanePath = p.DSFToolPath; },
       kBadPath},
      {"7-Zip missing for X-Plane 11",
       [](S& s, P& p, const T& t) {
         Version(s, Version11);
         p.SevenZipPath = (t.dir() / "7zr").string();
       },
       kBadPath},
      {"7-Zip missing for X-Plane 9",
       [](S& s, P& p, const T& t) {
         Version(s, Version9);
         p.SevenZipPath = (t.dir() / "7zr").string();
       },
       nullptr},
  };
  return cases;
}

TEST(InputValidationTest, ReportsTheFirstFailingCheck) {
  const test::ToolSetup tools;
  for (const auto& c : Cases()) {
    Settings s = test::ValidSettings();
    ToolPaths p = tools.paths();
    c.change(s, p, tools);
    const Settings before = s;
    RecordingRunContext log;
    EXPECT_EQ(ValidateInputs(s, p, log), c.message == nullptr) << c.name;
    const std::vector<LogEntry> expected =
        c.message ? std::vector<LogEntry>{{c.message, true}} : std::vector<LogEntry>{};
    EXPECT_EQ(log.logEntries(), expected) << c.name;
    EXPECT_EQ(s, before) << c.name;
  }
}

struct SceneryNameCase {
  std::string name;
  bool allowed;
};

class SceneryNameValidation : public ::testing::TestWithParam<SceneryNameCase> {};

// Sub-folders stay allowed; a name whose folder would not lie below "Custom Scenery" is refused
// with its message, logged once with the status line.
TEST_P(SceneryNameValidation, OnlyFoldersBelowCustomSceneryPass) {
  const test::ToolSetup tools;
  Settings s = test::ValidSettings();
  s.txtSceneryName = GetParam().name;
  RecordingRunContext log;
  EXPECT_EQ(ValidateInputs(s, tools.paths(), log), GetParam().allowed);
  const std::vector<LogEntry> expected =
      GetParam().allowed ? std::vector<LogEntry>{} : std::vector<LogEntry>{{kSceneryName, true}};
  EXPECT_EQ(log.logEntries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SceneryNameValidation,
    ::testing::Values(
        SceneryNameCase{"MyScenery", true}, SceneryNameCase{"Area\\Part", true},
        SceneryNameCase{"Area/Part", true},
        // An empty part or a "." part leaves the folder where it was.
        SceneryNameCase{"a//b", true}, SceneryNameCase{"Area/Part/", true},
        SceneryNameCase{"./MyScenery", true}, SceneryNameCase{"Area/./Part", true},
        // Dots that are not a whole part are plain names.
        SceneryNameCase{"..MyScenery", true}, SceneryNameCase{"My..Scenery", true},
        SceneryNameCase{"...", true}, SceneryNameCase{".hidden", true},
        // A drive letter is only a folder name here.
        SceneryNameCase{"C:\\Scenery", true},
        SceneryNameCase{"/tmp/x", false}, SceneryNameCase{"\\tmp\\x", false},
        SceneryNameCase{"..", false}, SceneryNameCase{"../x", false},
        SceneryNameCase{"a/../../b", false}, SceneryNameCase{"a/../b", false},
        SceneryNameCase{"a/..", false}, SceneryNameCase{"..\\Global Scenery", false},
        SceneryNameCase{"../../Global Scenery/X-Plane 11 Global Scenery", false},
        // "Custom Scenery" itself.
        SceneryNameCase{".", false}, SceneryNameCase{"./", false}, SceneryNameCase{"./.", false},
        // The system would read only what comes before the NUL: "..".
        SceneryNameCase{std::string("..\0x", 4), false},
        SceneryNameCase{std::string("My\0Scenery", 10), false}),
    [](const auto& info) {
      return std::string(info.param.allowed ? "allowed_" : "refused_") +
             test::CaseName(info.param.name);
    });

}  // namespace
}  // namespace qlr
