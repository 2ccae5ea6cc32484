/*
 * Builds the text of a beach-exclusion DSF. ExclusionLine clips the scenery area to tile
 * gen.DSFIndex. NewExclusionText puts that line between the fixed opening lines, properties and
 * tile bounds of a fresh file. MergedExclusionText copies an existing file's lines and inserts the
 * line after its overlay property.
 */
#include "output/exclusion_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "mesh/dsf_text_line.h"
#include "project/numbers.h"

namespace qlr {

namespace {

constexpr std::string_view kProperty = "PROPERTY";
constexpr std::string_view kOverlayProperty = "sim/overlay";

std::size_t TileIndex(const Generation& gen) { return static_cast<std::size_t>(gen.DSFIndex); }

// Clipped coordinates use NumberWidth and NumberDecimals, while tile bounds are written as whole
// degrees.
std::string Coordinate(double degrees) { return FormatNumber(degrees, NumberWidth, NumberDecimals); }

std::string TileBound(const char* name, int degrees) {
  return std::string("PROPERTY sim/") + name + " " + FormatNumber(degrees, 1, 0);
}

// The overlay property, "PROPERTY sim/overlay 1". Only a property counts: DSFTool's "# file:"
// comment carries the installation's path, and a folder named like the property must not put
// the exclusion into the text a second time.
bool IsOverlayProperty(std::string_view line) {
  std::string_view words[2];
  SplitLineWords(line, words, 2);
  // Matching both the length and the content makes the first word "PROPERTY" itself rather than a
  // longer word holding it; the second word only has to contain "sim/overlay".
  return words[0].size() == kProperty.size() && LineContains(words[0], kProperty) &&
         LineContains(words[1], kOverlayProperty);
}

}  // namespace

std::string ExclusionLine(const Generation& gen) {
  const std::size_t t = TileIndex(gen);
  const RunGlobals& area = gen.globals;
  const DSFTileList& tiles = gen.tiles;
  // Taking the larger west and south bounds and the smaller east and north ones gives the overlap
  // of area and tile: an area west of 10.5 against a tile west of 10 gives 10.5, and an area east
  // of 12.3 against a tile east of 11 gives 11.
  const double west = std::max<double>(area.AreaWest, tiles.DSFWest.at(t));
  const double south = std::max<double>(area.AreaSouth, tiles.DSFSouth.at(t));
  const double east = std::min<double>(area.AreaEast, tiles.DSFEast.at(t));
  const double north = std::min<double>(area.AreaNorth, tiles.DSFNorth.at(t));
  return "PROPERTY sim/exclude_bch " + Coordinate(west) + "/" + Coordinate(south) + "/" +
         Coordinate(east) + "/" + Coordinate(north);
}

std::vector<std::string> NewExclusionText(const Generation& gen) {
  const std::size_t t = TileIndex(gen);
  // The last line matches the result line that reading an existing exclusion text requires, so a
  // file written from this text can be read back by a later run.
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
    // A text with no overlay property line comes back with every line copied and no new exclusion;
    // one with two such lines gets the exclusion twice.
    if (IsOverlayProperty(existing[i])) merged.push_back(exclusionLine);
  }
  return merged;
}

}  // namespace qlr
