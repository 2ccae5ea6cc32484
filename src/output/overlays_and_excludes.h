#pragma once
// The two extras of a new-mesh tile, made right after its new DSF: the X-Plane 9 object overlay
// copy and the beach exclusion where the images cover water.

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// For X-Plane 9 copies tile gen.DSFIndex's default object overlay into the shared overlay
// package; with Cover Water on adds the tile's beach exclusion to the shared exclusion package.
// Does nothing (and logs nothing) otherwise. Errors: see AddBeachExclusion.
void ProcessOverlaysAndExcludes(Generation& gen, RunContext& ctx);

}  // namespace qlr
