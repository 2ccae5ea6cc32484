#pragma once
// The AC3D run: the run set-up, then per DSF tile the import, the heights from the tile's
// elevation raster and the mesh steps, and one AC3D model per tile in the program's folder.

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Runs the set-up and, when every needed tile was found and the inputs are valid, the tile
// loop (ac3d_tiles.h) with a process runner of its own, lent to the steps through gen.tools and
// reset on every way out. The models go into the working directory, which the window makes the
// program's folder. X-Plane 8 and 9 runs stop after the first tile's import; a cancel request
// ends the run at the next test. Neither logs a closing line. Exceptions of the steps and of the
// writer are left to the caller.
void GenerateAC3D(Generation& gen, RunContext& ctx);

}  // namespace qlr
