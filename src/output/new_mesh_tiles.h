#pragma once
// The tile loop of a new-mesh run: per DSF tile the import, the mesh steps and the DSF writers,
// with a cancel test before each step, then the tile's clean-up.

#include <functional>
#include <span>

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

using TileStep = std::function<void(Generation&, RunContext&)>;

// For gen.DSFIndex from 0 to the last tile: runs the steps in order, testing
// gen.flags.CancelRequested immediately before each one, then finishes the tile: in debug output
// mode it appends the normal log to the tile's dump file; for X-Plane 10 and 11 outside debug
// output mode it deletes DSFTool's raster files of the tile's text beside the tile's source DSF
// (those of the other tiles stay for their own turn); it releases the tile's tables. Returns
// false, at once and without finishing the tile, when a test finds the flag set; true when
// every tile is done.
bool RunNewMeshTiles(Generation& gen, RunContext& ctx, std::span<const TileStep> steps);

// What a new-mesh run does after a tile's steps (see RunNewMeshTiles).
void FinishNewMeshTile(Generation& gen);

}  // namespace qlr
