/*
 * Builds the shared test fixtures. ToolSetup lays out, inside its temporary folder, an X-Plane
 * folder, empty DSFTool and 7za files and an empty work folder, and keeps their paths in the order
 * X-Plane, DSFTool, 7-Zip. Its helpers place DSF files under that X-Plane folder. ValidSettings
 * and ChangedSettings fill a Settings with fixed sample values.
 */
#include "project/project_fixtures.h"

#include <filesystem>

namespace qlr::test {

ToolSetup::ToolSetup() {
  std::filesystem::create_directories(dir_ / "X-Plane");
  std::filesystem::create_directories(workDir());
  // The tool files only need to exist, so they are written empty.
  WriteFile(dir_ / "DSFTool.exe", "");
  WriteFile(dir_ / "7za", "");
  paths_ = {(dir_ / "X-Plane").string(), (dir_ / "DSFTool.exe").string(), (dir_ / "7za").string()};
}

std::string ToolSetup::AddXPlaneFile(const std::string& relativePath) const {
  // Joined with "/" on the string form, so the result matches the paths that the tests build the
  // same way.
  const std::string path = paths_.XPlanePath + "/" + relativePath;
  WriteFile(path, "XPLNEDSF");
  return path;
}

// Path of the X-Plane 8 default tile: its folder name, then its tile name; (-89, 33) gives
// ".../+30-090/+33-089.dsf".
std::string ToolSetup::InstallVersion8Tile(int lon, int lat) const {
  return AddXPlaneFile("Resources/default scenery/DSF 820 Earth/Earth nav data/" +
                       TileFolderName(lon, lat) + "/" + TileName(lon, lat) + ".dsf");
}

// A one-degree square area cut into 2 x 2 images of 0.5 degrees, lying across four whole-degree
// tiles.
Settings ValidSettings() {
  Settings s;
  s.txtSceneryName = "Testland";
  s.txtLonImages = "2";
  s.txtLatImages = "2";
  s.txtLonWest = "-89.5";
  s.txtLonEast = "-88.5";
  s.txtLatSouth = "33.5";
  s.txtLatNorth = "34.5";
  s.cmboVersion = Version8;
  return s;
}

Settings ChangedSettings() {
  Settings s;
  s.txtSceneryName = "Testland";
  s.txtLonImages = "3";
  s.txtLatImages = "2";
  s.txtXstart = "5";
  s.txtYstart = "7";
  s.cmboImageSize = 0;
  s.cmboImageType = 0;
  s.txtNearLOD = "10.5";
  s.txtFarLOD = "20000";
  s.cmboCoordinates = CoordinatesSouthwesternImage;
  s.txtLonWest = "-89.0";
  s.txtLonEast = "-88.75";
  s.txtLatSouth = "33.0";
  s.txtLatNorth = "33.2";
  s.cmboVersion = Version10;
  s.cmboMethod = MethodDrapedPoly;
  s.cmboImageryLatitude = ImageryMercator;
  s.cmboLayerGroup = 10;
  s.cmboLayerOffset = 0;
  s.chkCoverWater = true;
  s.chkHaveLIT = true;
  s.chkNewBlock = true;
  s.chkUseOverlays = true;
  return s;
}

}  // namespace qlr::test
