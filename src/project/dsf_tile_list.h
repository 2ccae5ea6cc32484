#pragma once
// The list of one-degree DSF tiles a run's scenery area touches, with each tile's file.

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

struct DSFTileGrid {
  int columns = 0;
  int rows = 0;

  bool operator==(const DSFTileGrid&) const = default;
};

// Tile columns and rows of the area. An east (north) edge on a whole degree counts the tile
// beyond it too, except when that degree closes the area's first tile column (row). Throws
// std::runtime_error for an area that spans more tiles than the globe has.
DSFTileGrid CountDSFTiles(const RunGlobals& globals);

// True when the area has a width (a height), lies on the globe, and every tile column (row) it
// touches is a tile of the globe (columns from 180 W to 179 E, rows from 90 S to 89 N) or the
// one beyond an east edge on 180 E (a north edge on 90 N), which the tile list leaves out. A grid
// of Mercator rows cannot end at the pole: there it counts that row as off the globe.
bool TileColumnsOnTheGlobe(const RunGlobals& globals);
bool TileRowsOnTheGlobe(const RunGlobals& globals, bool mercatorRows);

// Fills gen.tiles for gen.globals, row by row from the south-west, logging each tile's file. A
// tile that the area only touches along its west or south border (beyond an east or north edge
// on a whole degree) is left out where it would lie past 180 E or 90 N, and, in a run that reads
// the tiles, where its file is missing (open sea has none): it holds nothing of the area.
void BuildDSFTileList(Generation& gen, RunContext& ctx);

// True when every tile's file exists, or when Method 2 (which does not read the tiles) goes on
// without them; logs the missing tiles' message.
bool CheckDSFFilesFound(const Generation& gen, RunContext& ctx);

}  // namespace qlr
