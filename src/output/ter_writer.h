#pragma once
// The terrain definitions of a new-mesh run: one TER file per image in the scenery's "terrain"
// folder, naming the image (and its night image) as texture, with the image's load centre.

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Writes the TER files and sets gen.DefLines to one "TERRAIN_DEF terrain/<file>" line per
// image in image-grid order. Throws std::runtime_error when a file cannot be written.
void WriteTERFiles(Generation& gen, RunContext& ctx);

}  // namespace qlr
