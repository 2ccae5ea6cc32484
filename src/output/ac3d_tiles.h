#pragma once
// The tile loop of an AC3D run: per DSF tile the import, the heights from the tile's elevation
// raster, the mesh steps and the tile's model, with a cancel test before each step.

#include <span>

#include "output/new_mesh_tiles.h"
#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// The steps of one tile, in their order.
struct AC3DTileSteps {
  TileStep import;                 // reads the tile's triangles
  TileStep raster;                 // heights from the elevation raster (X-Plane 10 and 11)
  std::span<const TileStep> mesh;  // sort, cuts, final triangles, texture coordinates
};

// For gen.DSFIndex from 0 to the last tile: tests gen.flags.CancelRequested, imports the tile
// and tests it again; for X-Plane 8 and 9, whose tiles have no elevation raster, it stops there
// (after the first tile's import, with no output); otherwise it runs the raster step and the mesh
// steps, testing the flag immediately before each mesh step, writes the tile's AC3D model when
// FinalGoodTris holds a column (without a further test: a cancel during the last step still
// gets the tile's model), and releases the tile's tables. Returns false, at once and leaving the
// tile's tables, when a test finds the flag set or at the X-Plane 8/9 stop; true when every
// tile is done.
bool RunAC3DTiles(Generation& gen, RunContext& ctx, const AC3DTileSteps& steps);

}  // namespace qlr
