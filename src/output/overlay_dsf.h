#pragma once
// The overlay DSF of a draped-polygon run: per tile, the images that reach into it laid as
// draped polygons over the existing terrain.

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Writes the overlay text of tile gen.DSFIndex beside the tile's output DSF, has DSFTool (through
// gen.tools) turn it into the DSF, and removes the text. A conversion that exits with an error
// or leaves no DSF is logged with the status line and the run goes on. Throws
// std::runtime_error when the text cannot be written and ToolStartError when DSFTool cannot be
// started.
void WriteNewOverlayDSF(Generation& gen, RunContext& ctx);

}  // namespace qlr
