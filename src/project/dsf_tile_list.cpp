#include "project/dsf_tile_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// An edge on a whole degree that does not close the first tile column (row): the count takes in
// the tile beyond it, which the area only touches along that tile's west (south) border.
bool CountsTheTileBeyond(double low, double high) {
  return low < high && std::floor(low) + 1 != high && std::floor(high) == high;
}

// The area has a size along the axis, lies within -limit .. limit degrees, and its tiles from the
// low edge to the high edge are tiles of the globe: the last one starts below limit, unless it is
// only the tile beyond a high edge on limit itself, which the tile list leaves out when
// `tileBeyondLeftOut`.
bool TilesOnTheGlobe(double low, double high, int limit, int most, const char* axis,
                     bool tileBeyondLeftOut) {
  if (!(-limit <= low && low < high && high <= limit)) return false;
  if (tileBeyondLeftOut && CountsTheTileBeyond(low, high)) return true;
  return std::floor(low) + TileSpan(low, high, most, axis) - 1 < limit;
}

// Method 2 lays its polygons over whatever ground there is: it reads no tile.
bool ReadsTheTiles(const Settings& s) { return s.cmboMethod != MethodDrapedPoly; }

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
  return TilesOnTheGlobe(g.AreaWest, g.AreaEast, 180, kMostColumns, "columns", true);
}

bool TileRowsOnTheGlobe(const RunGlobals& g, bool mercatorRows) {
  return TilesOnTheGlobe(g.AreaSouth, g.AreaNorth, 90, kMostRows, "rows", !mercatorRows);
}

void BuildDSFTileList(Generation& gen, RunContext& ctx) {
  const Settings& s = gen.settings;
  const RunGlobals& g = gen.globals;
  const DSFTileGrid grid = CountDSFTiles(g);
  const bool beyondEast = CountsTheTileBeyond(g.AreaWest, g.AreaEast);
  const bool beyondNorth = CountsTheTileBeyond(g.AreaSouth, g.AreaNorth);
  const bool withOverlays = s.cmboVersion >= Version9;

  ctx.LogMessage("Getting the DSF file list", true);
  DSFTileList& t = gen.tiles;
  t.clear();
  // The lines that follow the count, in tile order: the files of the tiles taken, and why a
  // tile that the area only touches is left out.
  std::vector<std::string> lines;
  for (int i = 0; i < grid.rows; ++i) {
    for (int j = 0; j < grid.columns; ++j) {
      const int west = WholeDegree(j + g.AreaWest);
      const int south = WholeDegree(i + g.AreaSouth);
      const bool touchedOnly =
          (beyondEast && j == grid.columns - 1) || (beyondNorth && i == grid.rows - 1);
      // Past 180 E or 90 N there is no tile: the area ends on the globe's edge.
      if (touchedOnly && (west >= 180 || south >= 90)) continue;
      const double lon = west;
      const double lat = south;
      std::string file = TileFile(s, gen.paths, lon, lat);
      // Open sea, or a tile the user has not installed: it holds nothing of the area to rebuild.
      if (touchedOnly && ReadsTheTiles(s) && !FileExists(file)) {
        lines.push_back("Leaving out DSF tile " + DSFPath(s, gen.paths, lon, lat, DSFPathKind::File) +
                        ", which the area only touches along its border: " + file +
                        " could not be found.");
        continue;
      }
      t.DSFWest.push_back(west);
      t.DSFEast.push_back(WholeDegree(j + g.AreaWest + 1));
      t.DSFSouth.push_back(south);
      t.DSFNorth.push_back(WholeDegree(i + g.AreaSouth + 1));
      t.DSFFolders.push_back(DSFPath(s, gen.paths, lon, lat, DSFPathKind::Folder));
      t.DSFNames.push_back(DSFPath(s, gen.paths, lon, lat, DSFPathKind::File));
      if (withOverlays) {
        t.DSFOverlayFiles.push_back(DSFPath(s, gen.paths, lon, lat, DSFPathKind::Overlay) + ".dsf");
      }
      t.DSFFiles.push_back(std::move(file));
      lines.push_back("DSF " + std::to_string(t.size()) + " = " + t.DSFFiles.back());
    }
  }
  ctx.LogMessage("Number of DSF files to process = " + std::to_string(t.size()), false);
  for (const std::string& line : lines) ctx.LogMessage(line, false);
  ctx.LogMessage("Got the DSF file list", false);
}

bool CheckDSFFilesFound(const Generation& gen, RunContext& ctx) {
  const auto& files = gen.tiles.DSFFiles;
  if (std::all_of(files.begin(), files.end(), FileExists)) return true;
  if (!ReadsTheTiles(gen.settings)) {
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
