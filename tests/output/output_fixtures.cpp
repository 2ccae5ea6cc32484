/*
 * Builds the settings, paths and tile lists that the output tests start from. UseTwoTileRun
 * rewrites the bounds of ExampleGridSettings for a RecordingRunContext. OutputRun takes settings
 * through Use, which also derives the run globals, and then fills its tile list with AddTile.
 * OutputRun's X-Plane folder lies under its own TempDir.
 */
#include "output/output_fixtures.h"

#include "project/dsf_tile_names.h"
#include "project/run_globals_setup.h"

namespace qlr::test {

Settings ExampleGridSettings(int lonImages, int latImages) {
  Settings s;
  s.txtSceneryName = "Test";
  s.txtLonImages = std::to_string(lonImages);
  s.txtLatImages = std::to_string(latImages);
  s.cmboCoordinates = CoordinatesSouthwesternImage;
  s.txtLonWest = "-89";
  s.txtLonEast = "-88.75";
  s.txtLatSouth = "33";
  s.txtLatNorth = "33.25";
  s.cmboImageType = 0;  // PNG
  s.cmboImageSize = 2;  // 1024
  s.cmboMethod = MethodDrapedPoly;
  return s;
}

void UseTwoTileRun(RecordingRunContext& ctx, const std::filesystem::path& xplane) {
  // Only the coordinates, bounds and version change below, so the example's PNG, size and method
  // remain; 1.5 degrees over 3 columns gives 0.5 per image.
  ctx.settings = ExampleGridSettings(3, 2);
  Settings& s = ctx.settings;
  s.cmboCoordinates = CoordinatesEntireArea;
  s.txtLonWest = "-89.75";
  s.txtLonEast = "-88.25";
  s.txtLatSouth = "33.25";
  s.txtLatNorth = "33.75";
  s.cmboVersion = Version11;
  ctx.paths.XPlanePath = xplane.string();
  ctx.paths.DSFToolPath = std::string(QUILLMERE_TOOLS_DIR) + "/dsftool";
  ctx.paths.SevenZipPath = "/usr/bin/7za";
  std::filesystem::create_directories(xplane / "Custom Scenery");
}

std::filesystem::path InstalledTile(const std::filesystem::path& xplane, const std::string& tile) {
  return xplane / "Global Scenery/X-Plane 11 Global Scenery/Earth nav data/+30-090" /
         (tile + ".dsf");
}

std::vector<LogEntry> TwoTileSetupLines(const std::filesystem::path& xplane) {
  return {{"Getting the DSF file list", true},
          {"Number of DSF files to process = 2", false},
          {"DSF 1 = " + InstalledTile(xplane, "+33-090").string(), false},
          {"DSF 2 = " + InstalledTile(xplane, "+33-089").string(), false},
          {"Got the DSF file list", false}};
}

// xplane_ is declared after dir, so dir already exists when this initializer reads it.
OutputRun::OutputRun() : xplane_(dir / "X-Plane") {
  std::filesystem::create_directories(xplane_ / "Custom Scenery");
  gen.paths.XPlanePath = xplane_.string();
}

void OutputRun::Use(const Settings& settings) {
  gen.settings = settings;
  // std::stoi throws on image counts that hold no number.
  gen.globals = ComputeRunGlobals(settings, std::stoi(settings.txtLonImages),
                                  std::stoi(settings.txtLatImages));
}

void OutputRun::AddTile(int west, int south) { test::AddTile(gen, west, south); }

// All seven lists grow together and keep the same length; (-89, 33) adds east -88 and north 34.
void AddTile(Generation& gen, int west, int south) {
  DSFTileList& t = gen.tiles;
  t.DSFWest.push_back(west);
  t.DSFEast.push_back(west + 1);
  t.DSFSouth.push_back(south);
  t.DSFNorth.push_back(south + 1);
  t.DSFFiles.push_back(TileName(west, south) + ".dsf");
  t.DSFFolders.push_back(TileFolderName(west, south));
  t.DSFNames.push_back(TileName(west, south));
}

std::filesystem::path OutputRun::SceneryFolder() const {
  // The folder name comes from the settings passed to Use.
  return xplane_ / "Custom Scenery" / gen.settings.txtSceneryName;
}

}  // namespace qlr::test
