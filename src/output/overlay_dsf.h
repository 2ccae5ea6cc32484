#pragma once
// The overlay DSF of a draped-polygon run: per tile, the images that reach into it laid as
// draped polygons over the existing terrain.

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Writes the overlay text of tile gen.DSFIndex beside the tile's output DSF, has DSFTool (through
// gen.tools) turn it into the DSF under a temporary name, moves that over the tile's DSF, and
// removes the text. A conversion that exits with an error or leaves no whole DSF is logged with
// the status line, a DSF of an earlier run stays as it was, and the run goes on. Throws
// std::runtime_error when the text cannot be written or the new DSF cannot be moved into place,
// and ToolStartError when DSFTool cannot be started.
void WriteNewOverlayDSF(Generation& gen, RunContext& ctx);

}  // namespace qlr
