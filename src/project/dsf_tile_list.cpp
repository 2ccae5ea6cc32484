#include "project/dsf_tile_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "project/dsf_path.h"
#include "project/file_checks.h"

namespace qlr {

namespace {

// 360 degrees of longitude and 180 of latitude, plus a tile beyond an edge on a whole degree.
constexpr int kMostColumns = 361;
constexpr int kMostRows = 181;

// Whole degrees of a tile bound. Far outside the globe a bound would not fit the tile list's
// integers; such an area is a typing mistake, not a scenery.
int WholeDegree(double x) {
  const double degree = std::floor(x);
  if (!(std::fabs(degree) <= 1e6)) {
    throw std::runtime_error("The scenery area lies far outside the globe");
  }
  return static_cast<int>(degree);
}

// Tiles along one axis from the low edge to the high edge.
int TileSpan(double low, double high, int most, const char* axis) {
  const double span = std::floor(low) + 1 == high ? 1 : std::floor(high) - std::floor(low) + 1;
  if (!(span >= 1 && span <= most)) {
    throw std::runtime_error(std::string("The scenery area spans more DSF tile ") + axis +
                             " than the globe has");
  }
  return static_cast<int>(span);
}

// The area has a size along the axis, and its tiles from the low edge to the high edge lie
// within -limit .. limit degrees: the last one starts below limit.
bool TilesOnTheGlobe(double low, double high, int limit, int most, const char* axis) {
  if (!(-limit <= low && low < high && high <= limit)) return false;
  return std::floor(low) + TileSpan(low, high, most, axis) - 1 < limit;
}

// The DSF to read for a tile. With New Block, a tile this scenery rebuilt in an earlier run is
// read from its own output; every other tile from the installation.
std::string TileFile(const Settings& s, const ToolPaths& paths, double lon, double lat) {
  if (s.chkNewBlock) {
    std::string own = DSFPath(s, paths, lon, lat, DSFPathKind::NewBlock) + ".dsf";
    if (FileExists(own)) return own;
  }
  return DSFPath(s, paths, lon, lat, DSFPathKind::Path) + ".dsf";
}

}  // namespace

DSFTileGrid CountDSFTiles(const RunGlobals& g) {
  return {TileSpan(g.AreaWest, g.AreaEast, kMostColumns, "columns"),
          TileSpan(g.AreaSouth, g.AreaNorth, kMostRows, "rows")};
}

bool TileColumnsOnTheGlobe(const RunGlobals& g) {
  return TilesOnTheGlobe(g.AreaWest, g.AreaEast, 180, kMostColumns, "columns");
}

bool TileRowsOnTheGlobe(const RunGlobals& g) {
  return TilesOnTheGlobe(g.AreaSouth, g.AreaNorth, 90, kMostRows, "rows");
}

void BuildDSFTileList(Generation& gen, RunContext& ctx) {
  const Settings& s = gen.settings;
  const RunGlobals& g = gen.globals;
  const DSFTileGrid grid = CountDSFTiles(g);
  const std::size_t n =
      static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows);

  DSFTileList& t = gen.tiles;
  t.clear();
  for (auto* bounds : {&t.DSFWest, &t.DSFEast, &t.DSFSouth, &t.DSFNorth}) bounds->resize(n);
  for (auto* texts : {&t.DSFFiles, &t.DSFFolders, &t.DSFNames}) texts->resize(n);
  const bool withOverlays = s.cmboVersion >= Version9;
  if (withOverlays) t.DSFOverlayFiles.resize(n);

  ctx.LogMessage("Getting the DSF file list", true);
  ctx.LogMessage("Number of DSF files to process = " + std::to_string(n), false);
  std::size_t k = 0;
  for (int i = 0; i < grid.rows; ++i) {
    for (int j = 0; j < grid.columns; ++j, ++k) {
      t.DSFWest[k] = WholeDegree(j + g.AreaWest);
      t.DSFEast[k] = WholeDegree(j + g.AreaWest + 1);
      t.DSFSouth[k] = WholeDegree(i + g.AreaSouth);
      t.DSFNorth[k] = WholeDegree(i + g.AreaSouth + 1);
      const double lon = t.DSFWest[k];
      const double lat = t.DSFSouth[k];
      t.DSFFiles[k] = TileFile(s, gen.paths, lon, lat);
      t.DSFFolders[k] = DSFPath(s, gen.paths, lon, lat, DSFPathKind::Folder);
      t.DSFNames[k] = DSFPath(s, gen.paths, lon, lat, DSFPathKind::File);
      if (withOverlays) {
        t.DSFOverlayFiles[k] = DSFPath(s, gen.paths, lon, lat, DSFPathKind::Overlay) + ".dsf";
      }
      ctx.LogMessage("DSF " + std::to_string(k + 1) + " = " + t.DSFFiles[k], false);
    }
  }
  ctx.LogMessage("Got the DSF file list", false);
}

bool CheckDSFFilesFound(const Generation& gen, RunContext& ctx) {
  const auto& files = gen.tiles.DSFFiles;
  if (std::all_of(files.begin(), files.end(), FileExists)) return true;
  if (gen.settings.cmboMethod == MethodDrapedPoly) {
    ctx.LogMessage("One or more of the DSF files could not be found.  Continuing with Method 2.",
                   true);
    return true;
  }
  ctx.LogMessage(
      "One or more of the DSF files could not be found.  Make sure you have the necessary scenery "
      "installed and try again.",
      true);
  return false;
}

}  // namespace qlr
