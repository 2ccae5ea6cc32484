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

// Fills gen.tiles for gen.globals, row by row from the south-west, logging each tile's file.
void BuildDSFTileList(Generation& gen, RunContext& ctx);

// True when every tile's file exists, or when Method 2 (which does not read the tiles) goes on
// without them; logs the missing tiles' message.
bool CheckDSFFilesFound(const Generation& gen, RunContext& ctx);

}  // namespace qlr
