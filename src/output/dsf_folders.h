#pragma once
// The scenery's "Earth nav data" tree for the tile being processed: the folder layout X-Plane
// expects of a scenery package, with the "textures" folder beside it for the user's images.

#include <string>

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Makes sure the scenery, "Earth nav data", "textures" and ten-degree folders of the tile
// gen.DSFIndex exist, each created one level at a time; a folder that cannot be made is logged
// with the status line and passed over. Returns the tile's DSF base path: the output DSF's
// path without extension, with "/" separators. Never throws for a folder problem.
std::string CreateDSFFolders(const Generation& gen, RunContext& ctx);

}  // namespace qlr
