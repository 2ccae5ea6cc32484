/*
 * Tests SetupGeneration: it checks the window's inputs, derives the image grid and the area with
 * its margin into RunGlobals, and builds the DSF tile list with tile files, overlay files and the
 * found flag. RunSetupTest gives each test a fresh ToolSetup, runs in its empty work folder and
 * starts from ValidSettings and that setup's paths. Further tests cover the count of tiles for an
 * area, tiles an area only touches along a whole-degree east or north edge, tiles of the scenery
 * being rebuilt, and refused inputs, which must leave a previous run's results unchanged.
 */
#include "project/run_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "project/dsf_tile_list.h"
#include "project/geo.h"
#include "project/project_fixtures.h"
#include "project/recording_run_context.h"
#include "project/whole_number.h"

namespace qlr {
namespace {

using Entries = std::vector<LogEntry>;

// Mercator y of a latitude in degrees, for checking spans given in Mercator units.
double M(double degrees) { return MercatorY(DegreesToRadians(degrees)); }

class RunSetupTest : public ::testing::Test {
 protected:
  // chdir_ is built from tools_.workDir(), which works because tools_ is declared first and
  // members are built in declaration order.
  RunSetupTest() : chdir_(tools_.workDir()) {
    ctx_.settings = test::ValidSettings();
    ctx_.paths = tools_.paths();
  }

  // Expected path of an X-Plane 8 default tile, built the same way ToolSetup installs it.
  std::string Version8Tile(int lon, int lat) const {
    return tools_.paths().XPlanePath + "/Resources/default scenery/DSF 820 Earth/Earth nav data/" +
           TileFolderName(lon, lat) + "/" + TileName(lon, lat) + ".dsf";
  }
  // Marks the run's globals and tiles so that a test can see they were left alone.
  void MarkPreviousRun() {
    // Values no setup of these tests would produce, so a test can see that a refused run did not
    // overwrite them.
    gen_.globals.LonImages = 77;
    gen_.globals.AreaEast = 12.5;
    gen_.tiles.DSFFiles = {"earlier.dsf"};
    gen_.flags.AllDSFFound = true;
  }
  void ExpectPreviousRunKept() {
    EXPECT_EQ(gen_.globals.LonImages, 77);
    EXPECT_EQ(gen_.globals.AreaEast, 12.5);
    EXPECT_EQ(gen_.tiles.DSFFiles, std::vector<std::string>{"earlier.dsf"});
    EXPECT_TRUE(gen_.flags.AllDSFFound);
  }

  // Must stay declared before chdir_, whose initializer uses it.
  test::ToolSetup tools_;
  test::ScopedChdir chdir_;
  RecordingRunContext ctx_;
  Generation gen_;
};

TEST_F(RunSetupTest, EntireAreaGivesTheGridTheTilesAndTheLogInOrder) {
  // The four tiles under the area from -89.5 to -88.5 and 33.5 to 34.5; neither the east nor the
  // north edge is on a whole degree, so no tile beyond is added.
  for (const auto& [lon, lat] : {std::pair{-90, 33}, {-89, 33}, {-90, 34}, {-89, 34}}) {
    tools_.InstallVersion8Tile(lon, lat);
  }
  ctx_.settings.txtXstart = "5";
  // A leading blank in a start number is accepted.
  ctx_.settings.txtYstart = " 7";
  SetupGeneration(gen_, ctx_);

  EXPECT_EQ(gen_.settings, ctx_.settings) << "the run works on its copy of the window's settings";
  EXPECT_TRUE(gen_.flags.InputsValid);
  EXPECT_TRUE(gen_.flags.AllDSFFound);

  const RunGlobals& g = gen_.globals;
  EXPECT_EQ(g.LonImages, 2);
  EXPECT_EQ(g.LatImages, 2);
  // The Lon/Lat fields give the first, south-western image: the area divided by 2 x 2 images,
  // -89.5 to -89.0 and 33.5 to 34.0.
  EXPECT_EQ(g.LonWest, -89.5);
  EXPECT_EQ(g.LonEast, -89.0);
  EXPECT_EQ(g.LatSouth, 33.5);
  EXPECT_EQ(g.LatNorth, 34.0);
  EXPECT_EQ(g.AreaWest, -89.5);
  EXPECT_EQ(g.AreaEast, -88.5);
  EXPECT_EQ(g.AreaSouth, 33.5);
  EXPECT_EQ(g.AreaNorth, 34.5);
  EXPECT_EQ(g.ImageLonSpan, 0.5);
  EXPECT_EQ(g.ImageLatSpan, 0.5);
  // Margin of 4 images: west -89.5 - 4 × 0.5 = -91.5, south 33.5 - 4 × 0.5 = 31.5.
  EXPECT_EQ(g.MarginImages, 4.0);
  EXPECT_EQ(g.MarginWest, -91.5);
  EXPECT_EQ(g.MarginSouth, 31.5);
  EXPECT_EQ(g.XImageStart, 5);
  EXPECT_EQ(g.YImageStart, 7);

  const DSFTileList& t = gen_.tiles;
  // Tiles run west to east within a row, rows south to north, and every array of the list follows
  // that order.
  EXPECT_EQ(t.DSFWest, (std::vector<int>{-90, -89, -90, -89}));
  EXPECT_EQ(t.DSFEast, (std::vector<int>{-89, -88, -89, -88}));
  EXPECT_EQ(t.DSFSouth, (std::vector<int>{33, 33, 34, 34}));
  EXPECT_EQ(t.DSFNorth, (std::vector<int>{34, 34, 35, 35}));
  EXPECT_EQ(t.DSFNames, (std::vector<std::string>{"+33-090", "+33-089", "+34-090", "+34-089"}));
  EXPECT_EQ(t.DSFFolders, (std::vector<std::string>(4, "+30-090")));
  const std::vector<std::string> files = {Version8Tile(-90, 33), Version8Tile(-89, 33),
                                          Version8Tile(-90, 34), Version8Tile(-89, 34)};
  EXPECT_EQ(t.DSFFiles, files);
  EXPECT_TRUE(t.DSFOverlayFiles.empty()) << "X-Plane 8 has no overlay tiles";

  ASSERT_FALSE(ctx_.events().empty());
  EXPECT_EQ(ctx_.events().front().kind, RecordedEvent::Kind::CheckInputs);
  // Only the first line goes to the status; the count comes before the numbered tiles.
  EXPECT_EQ(ctx_.logEntries(), (Entries{
                                   {"Getting the DSF file list", true},
                                   {"Number of DSF files to process = 4", false},
                                   {"DSF 1 = " + files[0], false},
                                   {"DSF 2 = " + files[1], false},
                                   {"DSF 3 = " + files[2], false},
                                   {"DSF 4 = " + files[3], false},
                                   {"Got the DSF file list", false},
                               }));
}

TEST_F(RunSetupTest, DebugModesAnnounceThemselvesFirst) {
  // The debug flags are set on the run, not in the settings; setup keeps them and logs one status
  // line for each before anything else.
  gen_.flags.SingleImageDebug = true;
  gen_.flags.DebugOutput = true;
  SetupGeneration(gen_, ctx_);
  const Entries log = ctx_.logEntries();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], (LogEntry{"*** Single Image Debug Mode ***", true}));
  EXPECT_EQ(log[1], (LogEntry{"*** Debug Output Mode ***", true}));
  EXPECT_EQ(log[2], (LogEntry{"Getting the DSF file list", true}));
}

// With the south-western image, the entries describe the first image, so the area is 3 × 0.25 east
// of -89.0 (to -88.25) and 2 × 0.2 north of 33.0 (to 33.4).
TEST_F(RunSetupTest, SouthwesternImageWidensTheEntriesToTheWholeArea) {
  ctx_.settings.cmboCoordinates = CoordinatesSouthwesternImage;
  ctx_.settings.txtLonImages = "3";
  ctx_.settings.txtLatImages = "2";
  ctx_.settings.txtLonWest = "-89.0";
  ctx_.settings.txtLonEast = "-88.75";
  ctx_.settings.txtLatSouth = "33.0";
  ctx_.settings.txtLatNorth = "33.2";
  SetupGeneration(gen_, ctx_);

  const RunGlobals& g = gen_.globals;
  EXPECT_EQ(g.LonEast, -88.75) << "the entries stay as they are";
  EXPECT_EQ(g.LatNorth, 33.2);
  EXPECT_EQ(g.AreaWest, -89.0);
  EXPECT_EQ(g.AreaEast, -88.25);
  EXPECT_EQ(g.AreaSouth, 33.0);
  // NEAR, because 0.2 has no exact binary value.
  EXPECT_NEAR(g.AreaNorth, 33.4, 1e-12);
  EXPECT_EQ(g.ImageLonSpan, 0.25);
  EXPECT_NEAR(g.ImageLatSpan, 0.2, 1e-12);
  // The area from -89 to -88.25 and 33 to 33.4 lies in a single tile.
  EXPECT_EQ(gen_.tiles.DSFNames, std::vector<std::string>{"+33-089"});
}

TEST_F(RunSetupTest, MercatorImageryStepsEvenlyInMercatorUnits) {
  ctx_.settings.cmboImageryLatitude = ImageryMercator;
  SetupGeneration(gen_, ctx_);
  const RunGlobals& g = gen_.globals;
  // The span is in Mercator units: half the area's Mercator height.
  EXPECT_NEAR(g.ImageLatSpan, (M(34.5) - M(33.5)) / 2, 1e-15);
  // The first row spans exactly one Mercator step.
  EXPECT_NEAR(M(g.LatNorth) - M(g.LatSouth), g.ImageLatSpan, 1e-12);
  // Equal Mercator steps are longer in latitude in the south: the first row ends north of the
  // linear middle.
  EXPECT_GT(g.LatNorth, 34.0 + 1e-4);
  EXPECT_EQ(g.AreaNorth, 34.5);
  // The margin is also four images, measured in Mercator units.
  EXPECT_NEAR(M(g.LatSouth) - M(g.MarginSouth), 4 * g.ImageLatSpan, 1e-12);
  // Longitudes stay linear: the margin west is still -91.5.
  EXPECT_EQ(g.MarginWest, -91.5);

  ctx_.settings.cmboCoordinates = CoordinatesSouthwesternImage;
  ctx_.settings.txtLatSouth = "33.0";
  ctx_.settings.txtLatNorth = "33.2";
  SetupGeneration(gen_, ctx_);
  // With the south-western image, the span is the Mercator height of the entered row.
  EXPECT_NEAR(gen_.globals.ImageLatSpan, M(33.2) - M(33.0), 1e-15);
  EXPECT_NEAR(M(gen_.globals.AreaNorth) - M(33.0), 2 * gen_.globals.ImageLatSpan, 1e-12);
  // Two equal Mercator steps north of 33.0 end south of the linear 33.4.
  EXPECT_LT(gen_.globals.AreaNorth, 33.4 - 1e-4);
}

// -90.5 to -89.0 spans tiles -91 and -90 and touches -89: three columns. -89.5 to -89.0 fits tile
// -90 alone, and its whole-degree east edge adds nothing because it closes that first column; -180
// to 180 gives 360 tiles plus the touched one, 361.
TEST(DSFTileCountTest, WholeDegreeEdgesCountTheTileBeyondExceptForTheFirst) {
  struct Case {
    double west, east, south, north;
    DSFTileGrid grid;
  };
  const std::vector<Case> cases = {
      {-89.5, -89.0, 33.2, 33.9, {1, 1}},  // east edge closes the first column
      {-90.5, -89.0, 33.0, 34.0, {3, 1}},  // tiles -91, -90 and the touched -89
      {-89.0, -88.0, 33.0, 35.0, {1, 3}},       {-89.0, -87.0, 32.5, 34.0, {3, 3}},
      {-88.6, -88.25, 33.0, 33.4, {1, 1}},      {-0.5, 0.5, -0.5, 0.5, {2, 2}},
      {-180.0, 180.0, -90.0, 90.0, {361, 181}},
  };
  for (const auto& c : cases) {
    RunGlobals g;
    g.AreaWest = c.west;
    g.AreaEast = c.east;
    g.AreaSouth = c.south;
    g.AreaNorth = c.north;
    EXPECT_EQ(CountDSFTiles(g), c.grid)
        << c.west << " " << c.east << " " << c.south << " " << c.north;
  }
}

TEST(DSFTileCountTest, AnAreaBeyondTheGlobeThrows) {
  struct Case {
    double west, east, south, north;
  };
  // Longitudes from -500 to 500, or latitudes from -100 to 100, reach past the globe.
  for (const Case& c : {Case{-500, 500, 0, 0.5}, Case{0, 0.5, -100, 100}}) {
    RunGlobals g;
    g.AreaWest = c.west;
    g.AreaEast = c.east;
    g.AreaSouth = c.south;
    g.AreaNorth = c.north;
    EXPECT_THROW(CountDSFTiles(g), std::runtime_error) << c.west << " " << c.south;
  }

  // One column far away: the count is fine, but its bounds would not fit the tile list.
  Generation gen;
  // West and east both lie at 1e300, which makes one column.
  gen.globals.AreaWest = gen.globals.AreaEast = 1e300;
  gen.globals.AreaSouth = 0;
  gen.globals.AreaNorth = 0.5;
  RecordingRunContext ctx;
  EXPECT_EQ(CountDSFTiles(gen.globals), (DSFTileGrid{1, 1}));
  // Building the list takes the whole run and a context, and it is this step that throws.
  EXPECT_THROW(BuildDSFTileList(gen, ctx), std::runtime_error);
}

TEST_F(RunSetupTest, MissingTilesStopMethod1AndLetMethod2GoOn) {
  // West -90.5 to east -89.5: the tile at -91 holds part of the area and is missing.
  ctx_.settings.txtLonWest = "-90.5";
  ctx_.settings.txtLonEast = "-89.5";
  ctx_.settings.txtLatSouth = "33.2";
  ctx_.settings.txtLatNorth = "33.9";
  tools_.InstallVersion8Tile(-90, 33);

  // Preset to true to show that setup clears it when a tile is missing.
  gen_.flags.AllDSFFound = true;
  SetupGeneration(gen_, ctx_);
  // Both tiles stay in the list, though only one is installed.
  EXPECT_EQ(gen_.tiles.size(), 2u);
  EXPECT_FALSE(gen_.flags.AllDSFFound);
  EXPECT_EQ(ctx_.logEntries().back(),
            (LogEntry{"One or more of the DSF files could not be found.  Make sure you have the "
                      "necessary scenery installed and try again.",
                      true}));

  ctx_.clearEvents();
  // Method 2 reads no tile, so the same missing tile only logs a notice and AllDSFFound stays
  // true.
  ctx_.settings.cmboMethod = MethodDrapedPoly;
  SetupGeneration(gen_, ctx_);
  EXPECT_TRUE(gen_.flags.AllDSFFound);
  EXPECT_EQ(ctx_.logEntries().back(),
            (LogEntry{"One or more of the DSF files could not be found.  Continuing with Method 2.",
                      true}));
}

// An east (north) edge on a whole degree counts the tile beyond it, which the area only touches
// along that tile's west (south) border. Past 180 E or 90 N there is no such tile, and where it
// is not installed (open sea has no DSF) a run that reads the tiles goes on without it; a tile
// that is there stays in the list as before, and Method 2, which reads no tile, keeps it anyway.
struct TouchedTileCase {
  const char* name;
  // The edges as typed into the window.
  const char *west, *east, *south, *north;
  // The cmboMethod value for the run.
  int method;
  std::vector<std::pair<int, int>> installed;  // south-western corners (lon, lat)
  // The tiles of the list in their order, and at its place each tile left out for a missing
  // file, marked "out ".
  std::vector<std::string> walk;
  // Expected AllDSFFound after setup.
  bool allFound;
};

class TouchedTiles : public RunSetupTest, public ::testing::WithParamInterface<TouchedTileCase> {};

// Builds the expected names and log lines from walk: each kept tile gets a numbered "DSF n = file"
// line, and each left-out tile gets a "Leaving out" line at its place without taking a number.
TEST_P(TouchedTiles, AreLeftOutOnlyWhereThereIsNothingToRead) {
  const TouchedTileCase& c = GetParam();
  for (const auto& [lon, lat] : c.installed) tools_.InstallVersion8Tile(lon, lat);
  Settings& s = ctx_.settings;
  s.txtLonWest = c.west;
  s.txtLonEast = c.east;
  s.txtLatSouth = c.south;
  s.txtLatNorth = c.north;
  s.cmboMethod = c.method;
  SetupGeneration(gen_, ctx_);
  ASSERT_TRUE(gen_.flags.InputsValid);

  const DSFTileList& t = gen_.tiles;
  std::vector<std::string> tiles;
  Entries lines;
  for (const std::string& step : c.walk) {
    const bool out = step.starts_with("out ");
    const std::string name = out ? step.substr(4) : step;
    // Names read as latitude in the first three characters and longitude after them, and std::stoi
    // accepts the sign: "+33-089" gives lat 33 and lon -89.
    const std::string file = Version8Tile(std::stoi(name.substr(3)), std::stoi(name.substr(0, 3)));
    if (out) {
      lines.push_back({"Leaving out DSF tile " + name +
                           ", which the area only touches along its border: " + file +
                           " could not be found.",
                       false});
    } else {
      tiles.push_back(name);
      lines.push_back({"DSF " + std::to_string(tiles.size()) + " = " + file, false});
    }
  }
  EXPECT_EQ(t.DSFNames, tiles);
  for (std::size_t k = 0; k < t.size(); ++k) {
    // Every array of the list describes the same tile.
    EXPECT_EQ(TileName(t.DSFWest[k], t.DSFSouth[k]), t.DSFNames[k]);
    EXPECT_EQ(TileFolderName(t.DSFWest[k], t.DSFSouth[k]), t.DSFFolders[k]);
    EXPECT_EQ(Version8Tile(t.DSFWest[k], t.DSFSouth[k]), t.DSFFiles[k]);
    // Each tile spans exactly one degree each way.
    EXPECT_EQ(t.DSFEast[k], t.DSFWest[k] + 1);
    EXPECT_EQ(t.DSFNorth[k], t.DSFSouth[k] + 1);
  }

  Entries expected = {{"Getting the DSF file list", true},
                      {"Number of DSF files to process = " + std::to_string(tiles.size()), false}};
  expected.insert(expected.end(), lines.begin(), lines.end());
  expected.push_back({"Got the DSF file list", false});
  // If a missing tile holds part of the area, the stop message ends the log; otherwise, keeping
  // more tiles than are installed means Method 2 went on without some of them and logs the notice.
  if (!c.allFound) {
    expected.push_back({"One or more of the DSF files could not be found.  Make sure you have the "
                        "necessary scenery installed and try again.",
                        true});
  } else if (tiles.size() > c.installed.size()) {
    expected.push_back(
        {"One or more of the DSF files could not be found.  Continuing with Method 2.", true});
  }
  EXPECT_EQ(ctx_.logEntries(), expected);
  EXPECT_EQ(gen_.flags.AllDSFFound, c.allFound);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, TouchedTiles,
    ::testing::Values(
        TouchedTileCase{"EastEdgeOn180E", "178.5", "180", "33.2", "33.9", MethodNewMesh,
                        {{178, 33}, {179, 33}}, {"+33+178", "+33+179"}, true},
        TouchedTileCase{"EastEdgeOn180EMethod2", "178.5", "180", "33.2", "33.9", MethodDrapedPoly,
                        {}, {"+33+178", "+33+179"}, true},
        TouchedTileCase{"NorthEdgeOn90N", "10.2", "10.7", "88.5", "90", MethodNewMesh,
                        {{10, 88}, {10, 89}}, {"+88+010", "+89+010"}, true},
        TouchedTileCase{"CornerOn180EAnd90N", "178.5", "180", "88.5", "90", MethodNewMesh,
                        {{178, 88}, {179, 88}, {178, 89}, {179, 89}},
                        {"+88+178", "+88+179", "+89+178", "+89+179"}, true},
        // The tile beyond is open sea: the run goes on without it.
        TouchedTileCase{"EastEdgeBesideTheSea", "-90.6", "-89", "33.2", "33.9", MethodNewMesh,
                        {{-91, 33}, {-90, 33}}, {"+33-091", "+33-090", "out +33-089"}, true},
        // The tile beyond is installed: it stays, as in every run that works.
        TouchedTileCase{"EastEdgeBesideAnInstalledTile", "-90.6", "-89", "33.2", "33.9",
                        MethodNewMesh, {{-91, 33}, {-90, 33}, {-89, 33}},
                        {"+33-091", "+33-090", "+33-089"}, true},
        TouchedTileCase{"EastEdgeBesideTheSeaMethod2", "-90.6", "-89", "33.2", "33.9",
                        MethodDrapedPoly, {{-91, 33}, {-90, 33}},
                        {"+33-091", "+33-090", "+33-089"}, true},
        TouchedTileCase{"NorthEdgeBesideTheSea", "-89.5", "-89.2", "33.5", "35", MethodNewMesh,
                        {{-90, 33}, {-90, 34}}, {"+33-090", "+34-090", "out +35-090"}, true},
        // Tile by tile: each touched tile that is missing goes; the rest keep their order.
        TouchedTileCase{"CornerTilesLeftOutOneByOne", "-90.5", "-89", "33.5", "35", MethodNewMesh,
                        {{-91, 33}, {-90, 33}, {-91, 34}, {-90, 34}, {-89, 34}, {-90, 35}},
                        {"+33-091", "+33-090", "out +33-089", "+34-091", "+34-090", "+34-089",
                         "out +35-091", "+35-090", "out +35-089"},
                        true},
        // A missing tile that holds part of the area still stops the run.
        TouchedTileCase{"MissingTileThatHoldsPartOfTheArea", "-90.6", "-89", "33.2", "33.9",
                        MethodNewMesh, {{-90, 33}}, {"+33-091", "+33-090", "out +33-089"}, false}),
    [](const ::testing::TestParamInfo<TouchedTileCase>& info) {
      // The case's name is the test name.
      return std::string(info.param.name);
    });

TEST_F(RunSetupTest, NewBlockReadsTilesTheSceneryAlreadyRebuilt) {
  for (const auto& [lon, lat] : {std::pair{-90, 33}, {-89, 33}, {-90, 34}, {-89, 34}}) {
    tools_.InstallVersion8Tile(lon, lat);
  }
  // With New Block, the scenery's own tile under "Custom Scenery/Testland" is read in place of the
  // default one; the name comes from ValidSettings.
  const std::string own =
      tools_.AddXPlaneFile("Custom Scenery/Testland/Earth nav data/+30-090/+33-089.dsf");

  SetupGeneration(gen_, ctx_);
  EXPECT_EQ(gen_.tiles.DSFFiles[1], Version8Tile(-89, 33)) << "without New Block";

  ctx_.settings.chkNewBlock = true;
  // The second setup on the same run replaces the tile list rather than adding to it: still four
  // entries.
  SetupGeneration(gen_, ctx_);
  EXPECT_EQ(gen_.tiles.DSFFiles,
            (std::vector<std::string>{Version8Tile(-90, 33), own, Version8Tile(-90, 34),
                                      Version8Tile(-89, 34)}));
  EXPECT_TRUE(gen_.flags.AllDSFFound);
}

TEST_F(RunSetupTest, OverlayFilesFromVersion9On) {
  // From X-Plane 9 on, each tile gets an overlay path under "-global overlays-" in the X-Plane
  // folder.
  ctx_.settings.cmboVersion = Version9;
  SetupGeneration(gen_, ctx_);
  const std::string overlays =
      tools_.paths().XPlanePath + "/Custom Scenery/-global overlays-/Earth nav data/";
  EXPECT_EQ(gen_.tiles.DSFOverlayFiles,
            (std::vector<std::string>{
                overlays + "+30-090/+33-090.dsf", overlays + "+30-090/+33-089.dsf",
                overlays + "+30-090/+34-090.dsf", overlays + "+30-090/+34-089.dsf"}));

  // For X-Plane 11, the overlay entry is only the tile's file name.
  ctx_.settings.cmboVersion = Version11;
  SetupGeneration(gen_, ctx_);
  EXPECT_EQ(gen_.tiles.DSFOverlayFiles,
            (std::vector<std::string>{"+33-090.dsf", "+33-089.dsf", "+34-090.dsf", "+34-089.dsf"}));
}

TEST_F(RunSetupTest, FailedChecksLeaveThePreviousRunAlone) {
  MarkPreviousRun();
  ctx_.settings.txtSceneryName = "";
  // An empty scenery name fails the first check: one status message, and nothing else runs.
  SetupGeneration(gen_, ctx_);
  EXPECT_FALSE(gen_.flags.InputsValid);
  ExpectPreviousRunKept();
  EXPECT_EQ(
      ctx_.logEntries(),
      (Entries{{"One or more of the fields is empty, please complete the form before attempting "
                "to the generate the scenery files.",
                true}}));
}

TEST_F(RunSetupTest, ImageCountsThatAreNotWholeNumbersAreRefused) {
  // A fraction, a trailing blank, an exponent, ".0", a value below one or a very large number are
  // all refused.
  for (const char* count : {"2.5", "3 ", "1e1", "2.0", "0.5", "99999999999"}) {
    for (const bool westToEast : {true, false}) {
      // A fresh run and context for each case, so one refusal cannot hide another.
      Generation gen;
      RecordingRunContext ctx;
      ctx.settings = test::ValidSettings();
      ctx.paths = tools_.paths();
      (westToEast ? ctx.settings.txtLonImages : ctx.settings.txtLatImages) = count;
      gen.globals.LonImages = 77;
      gen.tiles.DSFFiles = {"earlier.dsf"};

      SetupGeneration(gen, ctx);
      EXPECT_FALSE(gen.flags.InputsValid) << count;
      EXPECT_EQ(gen.globals.LonImages, 77) << count;
      EXPECT_EQ(gen.tiles.size(), 1u) << count;
      EXPECT_EQ(
          ctx.logEntries(),
          (Entries{{"One of the \"number of images\" fields is not a whole number, please correct "
                    "the values in these fields and try again.",
                    true}}))
          << count;
    }
  }
}

TEST_F(RunSetupTest, ALeadingBlankInAnImageCountIsFine) {
  // A leading blank is accepted, while a trailing one ("3 ") is refused above.
  ctx_.settings.txtLonImages = " 2";
  SetupGeneration(gen_, ctx_);
  EXPECT_TRUE(gen_.flags.InputsValid);
  EXPECT_EQ(gen_.globals.LonImages, 2);
}

TEST_F(RunSetupTest, AStartNumberThatIsNotWholeThrowsNamingTheField) {
  struct Case {
    const char* x;
    const char* y;
    const char* field;
  };
  // An empty text, a fraction, letters and a trailing blank each throw NumberConversionError, and
  // the message names the field that failed.
  for (const Case& c : {Case{"", "1", "X start number"}, Case{"1", "1.5", "Y start number"},
                        Case{"abc", "1", "X start number"}, Case{"1", "2 ", "Y start number"}}) {
    // Marked again before each case, so that each case is checked on its own.
    MarkPreviousRun();
    ctx_.settings.txtXstart = c.x;
    ctx_.settings.txtYstart = c.y;
    try {
      SetupGeneration(gen_, ctx_);
      // Reached only if setup did not throw.
      ADD_FAILURE() << "no error for " << c.x << "/" << c.y;
    } catch (const NumberConversionError& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
    // The throw comes before any result of the run is overwritten.
    ExpectPreviousRunKept();
  }
}

}  // namespace
}  // namespace qlr
