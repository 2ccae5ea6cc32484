#include "output/exclusion_text.h"

#include <algorithm>
#include <cstddef>

#include "mesh/dsf_text_line.h"
#include "project/numbers.h"

namespace qlr {

namespace {

std::size_t TileIndex(const Generation& gen) { return static_cast<std::size_t>(gen.DSFIndex); }

std::string Coordinate(double degrees) { return FormatNumber(degrees, NumberWidth, NumberDecimals); }

std::string TileBound(const char* name, int degrees) {
  return std::string("PROPERTY sim/") + name + " " + FormatNumber(degrees, 1, 0);
}

}  // namespace

std::string ExclusionLine(const Generation& gen) {
  const std::size_t t = TileIndex(gen);
  const RunGlobals& area = gen.globals;
  const DSFTileList& tiles = gen.tiles;
  const double west = std::max<double>(area.AreaWest, tiles.DSFWest.at(t));
  const double south = std::max<double>(area.AreaSouth, tiles.DSFSouth.at(t));
  const double east = std::min<double>(area.AreaEast, tiles.DSFEast.at(t));
  const double north = std::min<double>(area.AreaNorth, tiles.DSFNorth.at(t));
  return "PROPERTY sim/exclude_bch " + Coordinate(west) + "/" + Coordinate(south) + "/" +
         Coordinate(east) + "/" + Coordinate(north);
}

std::vector<std::string> NewExclusionText(const Generation& gen) {
  const std::size_t t = TileIndex(gen);
  return {"I",
          "800",
          "DSF2TEXT",
          "",
          "PROPERTY sim/planet earth",
          "PROPERTY sim/overlay 1",
          "PROPERTY sim/creation_agent Quillmere",
          ExclusionLine(gen),
          TileBound("west", gen.tiles.DSFWest.at(t)),
          TileBound("east", gen.tiles.DSFEast.at(t)),
          TileBound("north", gen.tiles.DSFNorth.at(t)),
          TileBound("south", gen.tiles.DSFSouth.at(t)),
          "# Result code: 0"};
}

std::vector<std::string> MergedExclusionText(const TextLines& existing, const std::string& exclusionLine) {
  std::vector<std::string> merged;
  merged.reserve(existing.size() + 1);
  for (std::size_t i = 0; i < existing.size(); ++i) {
    merged.emplace_back(existing[i]);
    if (LineContains(existing[i], "sim/overlay")) merged.push_back(exclusionLine);
  }
  return merged;
}

}  // namespace qlr
