/*
 * Tests ValidateInputs, which checks Settings and ToolPaths one rule at a time. On the first
 * failing rule it logs that rule's message with a true flag and returns false. When every rule
 * passes it returns true and logs nothing, and it never changes the settings. Each table case
 * starts from test::ValidSettings() and the paths of a test::ToolSetup, applies one change and
 * names the message expected, or nullptr. Cases that break two rules fix the order: empty fields,
 * then the scenery name, then "Not Found" paths, then blank paths, then edge order before commas,
 * and a path check before the tile grid. A parameterised suite goes through the scenery-name
 * rules.
 */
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

// Each message is compared in full with the logged entry, so any change of wording must be made in
// both places.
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
const char* const kExcludesPackage =
    "Your scenery name must not name the folder \"0QLRexcludes0\": Quillmere keeps the beach "
    "exclusions of all your sceneries there.  Please choose another name in the field \"What do "
    "you want the scenery name to be?\".";
const char* const kOverlaysPackage =
    "Your scenery name must not name the folder \"0QLRoverlays0\": Quillmere keeps the X-Plane 9 "
    "object overlays of all your sceneries there.  Please choose another name in the field \"What "
    "do you want the scenery name to be?\".";
const char* const kStartNumbers =
    "One of the \"Image # Start\" fields is too large: the last image number must not pass "
    "2147483647, please correct the values in these fields and try again.";

// The change lambda also gets the ToolSetup, so cases can point a path at a file or folder inside
// its directory.
struct ValidationCase {
  const char* name;
  std::function<void(Settings&, ToolPaths&, const test::ToolSetup&)> change;
  const char* message;  // nullptr: every check passes
};

void Version(Settings& s, int version) { s.cmboVersion = version; }

// The four edges as typed, with the south-western image's edges or the whole area's.
void Area(Settings& s, int coordinates, const char* west, const char* east, const char* south,
          const char* north) {
  s.cmboCoordinates = coordinates;
  s.txtLonWest = west;
  s.txtLonEast = east;
  s.txtLatSouth = south;
  s.txtLatNorth = north;
}

// The table is a function-local static, built on the first call and then reused.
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
         // Four other rules would fail here, but only the empty far LOD is reported, which shows
         // that empty fields are checked before anything else.
         s.txtFarLOD = "";
         s.txtLonWest = "5,5";
         s.txtLatImages = "0";
         p = {"Not Found", "", ""};
       },
       kEmpty},
      {"empty start numbers",
       [](S& s, P&, const T&) {
         // The start numbers are not among the fields that must be filled in, so leaving both
         // empty passes.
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
         // A "Not Found" path is reported ahead of a blank one, even when the blank is on another
         // path; only that exact spelling counts, since "not found" fails as a wrong path.
         p.DSFToolPath = "Not Found";
         p.XPlanePath = "";
       },
       kNotSelected},
      {"7-Zip not found for X-Plane 11",
       [](S& s, P& p, const T&) {
         // 7-Zip is only required for some versions: for X-Plane 11 and 10, a 7-Zip path that is
         // not found, blank or missing on disk is refused, while for 9 and the default 8 it
         // passes.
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
      // An area of no width or height would leave a hole in the tiles it touches. Equal edges
      // pass the order checks and are refused with the grid, after the other checks.
      {"equal longitudes",
       [](S& s, P&, const T&) {
         s.txtLonWest = "-88.5";
         s.txtLonEast = "-88.5";
       },
       kLongitudes},
      {"equal latitudes",
       [](S& s, P&, const T&) {
         s.txtLatSouth = "34.5";
         s.txtLatNorth = "34.5";
       },
       kLatitudes},
      {"equal longitudes before a path not found",
       [](S& s, P& p, const T&) {
         // The east edge is set equal to the valid west edge; the blank DSFTool path is reported
         // instead, because equal edges only fail at the grid, after the path checks.
         s.txtLonEast = s.txtLonWest;
         p.DSFToolPath = "";
       },
       kBlankPath},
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
         // Per the case name, both latitudes read as 0. Equal edges pass the order check, so the
         // comma check is the one to report.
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
         // A 7-Zip path in the tool folder that names no file is refused as a wrong path for
         // X-Plane 11 but passes for 9.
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
      // Once the grid is worked out, it lies on the globe and names only tiles that exist.
      {"area east of 180 E",
       [](S& s, P&, const T&) { Area(s, CoordinatesEntireArea, "179.5", "180.5", "33", "34"); },
       kLongitudes},
      {"area west of 180 W",
       [](S& s, P&, const T&) { Area(s, CoordinatesEntireArea, "-180.5", "-179.5", "33", "34"); },
       kLongitudes},
      {"area north of 90 N",
       [](S& s, P&, const T&) { Area(s, CoordinatesEntireArea, "10", "11", "89.5", "90.5"); },
       kLatitudes},
      {"area south of 90 S",
       [](S& s, P&, const T&) { Area(s, CoordinatesEntireArea, "10", "11", "-91", "-89"); },
       kLatitudes},
      // The whole globe: the column beyond 180 E and the row beyond 90 N are left out.
      {"area on the corners of the globe",
       [](S& s, P&, const T&) { Area(s, CoordinatesEntireArea, "-180", "180", "-90", "90"); },
       nullptr},
      {"area to 180 E within one tile column",
       [](S& s, P&, const T&) { Area(s, CoordinatesEntireArea, "179.5", "180", "89.5", "90"); },
       nullptr},
      {"area to 180 W and 90 S",
       [](S& s, P&, const T&) { Area(s, CoordinatesEntireArea, "-180", "-179", "-90", "-89"); },
       nullptr},
      // Over two tiles, an edge on 180 E or 90 N only touches a tile beyond it, which there is not.
      {"area to 180 E over two tile columns",
       [](S& s, P&, const T&) { Area(s, CoordinatesEntireArea, "178.5", "180", "33", "34"); },
       nullptr},
      {"area to 90 N over two tile rows",
       [](S& s, P&, const T&) { Area(s, CoordinatesEntireArea, "10", "11", "88.5", "90"); },
       nullptr},
      {"south-western image grid ending on 180 E and 90 N",
       [](S& s, P&, const T&) {
         // Three columns of 0.5 degrees from 178.5 end exactly on 180 E, and four rows of 0.5 from
         // 88 end exactly on 90 N, so neither edge passes the globe's limits.
         Area(s, CoordinatesSouthwesternImage, "178.5", "179", "88", "88.5");
         s.txtLonImages = "3";
         s.txtLatImages = "4";
       },
       nullptr},
      {"Mercator area to 90 N",
       [](S& s, P&, const T&) {
         // With Mercator imagery, an area reaching 90 N is refused, although the same area passes
         // with the other setting.
         Area(s, CoordinatesEntireArea, "10", "11", "88.5", "90");
         s.cmboImageryLatitude = ImageryMercator;
       },
       kLatitudes},
      {"south-western image grid reaching past 180 E",
       [](S& s, P&, const T&) {
         // Three columns of 0.5 degrees from 179 end at 180.5, past 180 E, so the longitudes are
         // refused.
         Area(s, CoordinatesSouthwesternImage, "179", "179.5", "33", "33.5");
         s.txtLonImages = "3";
       },
       kLongitudes},
      {"south-western image grid reaching past 90 N",
       [](S& s, P&, const T&) {
         // Three rows of 0.5 degrees from 89 end at 90.5, past 90 N, so the latitudes are refused.
         Area(s, CoordinatesSouthwesternImage, "10", "10.5", "89", "89.5");
         s.txtLatImages = "3";
       },
       kLatitudes},
      {"Mercator grid reaching the pole",
       [](S& s, P&, const T&) {
         // With Mercator imagery, 100 rows from this first image reach the pole and are refused,
         // while 10 rows stay short of it and pass.
         Area(s, CoordinatesSouthwesternImage, "-90", "-89.5", "88.5", "89");
         s.cmboImageryLatitude = ImageryMercator;
         s.txtLatImages = "100";
       },
       kLatitudes},
      {"Mercator grid short of the pole",
       [](S& s, P&, const T&) {
         Area(s, CoordinatesSouthwesternImage, "-90", "-89.5", "88.5", "89");
         s.cmboImageryLatitude = ImageryMercator;
         s.txtLatImages = "10";
       },
       nullptr},
      {"area beyond the globe after a wrong path",
       [](S& s, P& p, const T& t) {
         // The DSFTool file is missing and the area passes 180 E; the wrong path is reported
         // because the path check comes before the grid check.
         Area(s, CoordinatesEntireArea, "179.5", "180.5", "33", "34");
         p.DSFToolPath = (t.dir() / "none.exe").string();
       },
       kBadPath},
      {"count 1.5 leaves the grid to the run set-up",
       [](S& s, P&, const T&) {
         // The count check accepts a fractional count, and the grid case with it still passes, so
         // this check does not reject the grid.
         Area(s, CoordinatesSouthwesternImage, "179", "179.5", "33", "33.5");
         s.txtLonImages = "1.5";
       },
       nullptr},
      // Image numbers count on from the start numbers and must fit in 32 bits.
      {"X start whose last image number passes 2147483647",
       [](S& s, P&, const T&) { s.txtXstart = "2147483647"; }, kStartNumbers},
      {"Y start whose last image number passes 2147483647",
       [](S& s, P&, const T&) {
         // The last number is the start plus the count minus 1, so 2147483000 + 649 - 1 =
         // 2147483648 is refused. The X cases imply the valid settings hold two columns:
         // 2147483646 + 2 - 1 fits, while 2147483647 + 2 - 1 does not.
         s.txtYstart = "2147483000";
         s.txtLatImages = "649";
       },
       kStartNumbers},
      {"X start whose last image number is 2147483647",
       [](S& s, P&, const T&) { s.txtXstart = "2147483646"; }, nullptr},
      {"Y start of 2147483647 for one row",
       [](S& s, P&, const T&) {
         // One row starting at 2147483647 ends on that same number, which still fits.
         s.txtYstart = "2147483647";
         s.txtLatImages = "1";
       },
       nullptr},
      {"lowest start numbers",
       [](S& s, P&, const T&) {
         // The lowest 32-bit start passes for both axes. A start that itself lies beyond 32 bits,
         // such as 2147483648, is also let through by this check.
         s.txtXstart = "-2147483648";
         s.txtYstart = "-2147483648";
       },
       nullptr},
      {"start beyond 32 bits is left to the run set-up",
       [](S& s, P&, const T&) { s.txtXstart = "2147483648"; }, nullptr},
  };
  return cases;
}

// For each case the return value must match whether a message is expected. The fresh log must hold
// exactly that message with a true flag, and the settings must equal their copy from before the
// call.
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

// name is a std::string rather than a C string, so it can hold the embedded NUL bytes of two
// cases.
struct SceneryNameCase {
  std::string name;
  const char* message;  // nullptr: the name is allowed
};

class SceneryNameValidation : public ::testing::TestWithParam<SceneryNameCase> {};

// Sub-folders stay allowed; a name whose folder would not lie below "Custom Scenery", or would
// be one of the shared packages, is refused with its message, logged once with the status line.
TEST_P(SceneryNameValidation, OnlyFoldersBelowCustomSceneryPass) {
  // Only the scenery name differs from the valid settings, so any message must come from the name
  // checks.
  const test::ToolSetup tools;
  Settings s = test::ValidSettings();
  s.txtSceneryName = GetParam().name;
  RecordingRunContext log;
  const char* message = GetParam().message;
  EXPECT_EQ(ValidateInputs(s, tools.paths(), log), message == nullptr);
  const std::vector<LogEntry> expected =
      message ? std::vector<LogEntry>{{message, true}} : std::vector<LogEntry>{};
  EXPECT_EQ(log.logEntries(), expected);
}

// Both "/" and "\\" separate parts of the name. A name is refused when its parts lead out of
// Custom Scenery or back to it, or when its first real part is a shared package in any case. The
// same package name deeper down, or with extra letters, passes.
INSTANTIATE_TEST_SUITE_P(
    Names, SceneryNameValidation,
    ::testing::Values(
        SceneryNameCase{"MyScenery", nullptr}, SceneryNameCase{"Area\\Part", nullptr},
        SceneryNameCase{"Area/Part", nullptr},
        // An empty part or a "." part leaves the folder where it was.
        SceneryNameCase{"a//b", nullptr}, SceneryNameCase{"Area/Part/", nullptr},
        SceneryNameCase{"./MyScenery", nullptr}, SceneryNameCase{"Area/./Part", nullptr},
        // Dots that are not a whole part are plain names.
        SceneryNameCase{"..MyScenery", nullptr}, SceneryNameCase{"My..Scenery", nullptr},
        SceneryNameCase{"...", nullptr}, SceneryNameCase{".hidden", nullptr},
        // A drive letter is only a folder name here.
        SceneryNameCase{"C:\\Scenery", nullptr},
        SceneryNameCase{"/tmp/x", kSceneryName}, SceneryNameCase{"\\tmp\\x", kSceneryName},
        SceneryNameCase{"..", kSceneryName}, SceneryNameCase{"../x", kSceneryName},
        SceneryNameCase{"a/../../b", kSceneryName}, SceneryNameCase{"a/../b", kSceneryName},
        SceneryNameCase{"a/..", kSceneryName},
        SceneryNameCase{"..\\Global Scenery", kSceneryName},
        SceneryNameCase{"../../Global Scenery/X-Plane 11 Global Scenery", kSceneryName},
        // "Custom Scenery" itself.
        SceneryNameCase{".", kSceneryName}, SceneryNameCase{"./", kSceneryName},
        SceneryNameCase{"./.", kSceneryName},
        // The system would read only what comes before the NUL: "..".
        SceneryNameCase{std::string("..\0x", 4), kSceneryName},
        SceneryNameCase{std::string("My\0Scenery", 10), kSceneryName},
        // The shared packages, in any letter case, also with sub-folders after them.
        SceneryNameCase{"0QLRexcludes0", kExcludesPackage},
        SceneryNameCase{"0qlrEXCLUDES0", kExcludesPackage},
        SceneryNameCase{"./0QLRexcludes0/", kExcludesPackage},
        SceneryNameCase{"0QLRoverlays0", kOverlaysPackage},
        SceneryNameCase{"0QLRoverlays0\\Part", kOverlaysPackage},
        SceneryNameCase{"0QLRexcludes0x", nullptr}, SceneryNameCase{"x0QLRoverlays0", nullptr},
        SceneryNameCase{"Area/0QLRexcludes0", nullptr}),
    [](const auto& info) {
      // The generated names prefix the outcome to test::CaseName of the scenery name; GoogleTest
      // requires each generated name to be unique and valid as an identifier.
      return std::string(info.param.message == nullptr ? "allowed_" : "refused_") +
             test::CaseName(info.param.name);
    });

}  // namespace
}  // namespace qlr
