#pragma once
// One tile's AC3D model: a file in the working directory (the program's folder) named after the
// scenery and the tile, holding one textured object per image cell of the tile's FinalGoodTris,
// and in debug output mode the intermediate tables first.

#include <string>

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// "<scenery>_DSF<tile number from 1>_AC3D.ac".
std::string AC3DModelFileName(const std::string& sceneryName, int dsfIndex);

// Writes the model of tile gen.DSFIndex from the tile's tables, logging "Writing AC3D file <n>"
// and "AC3D file <n> = <file name>" with the status line; sets gen.AC3DSceneryName and
// gen.AC3DFileName. Coordinates are metres east of MarginWest and north of MarginSouth at the
// area's centre latitude, the same for every tile of the run. The model replaces one of the
// same name only once it is complete; throws std::runtime_error when it cannot be written, and
// an earlier model then stays as it was.
void WriteAC3DFile(Generation& gen, RunContext& ctx);

}  // namespace qlr
