#pragma once
// An image of the grid as a draped polygon of one DSF tile: the image's cell clipped to the
// tile, with texture coordinates that select the part of the image that lies in the tile.

#include <optional>

#include "mesh/image_grid.h"
#include "project/program_state.h"

namespace qlr {

struct DrapedPolygon {
  double west = 0, east = 0, south = 0, north = 0;  // degrees
  double s0 = 0, s1 = 1;  // texture S at the west and east side
  double t0 = 0, t1 = 1;  // texture T at the south and north side
};

// The bounds of tile `index` of the run's tile list.
CellEdges TileBoundsAt(const DSFTileList& tiles, int index);

// The image in column `column` and row `row` (from 0) as a polygon of the tile, or nothing when
// the image covers no part of the tile (touching its border is not covering it). A side that reaches beyond the tile
// is cut at the tile's border and its texture value measured from the image's own west or south
// edge (along the Mercator ordinate for Mercator imagery), so the pieces of an image that
// straddles a border meet with matching texture values.
std::optional<DrapedPolygon> ClipImageToTile(const RunGlobals& globals, bool mercator, int column,
                                             int row, const CellEdges& tile);

}  // namespace qlr
