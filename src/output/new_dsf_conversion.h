#pragma once
// Turning a tile's new text into its DSF without risking the DSF an earlier run left there.
//
// DSFTool writes into a staging folder beside the tile, under the tile's own name (so that a
// packed DSF's archive holds "<tile>.dsf", as X-Plane's own archives do). Only a conversion that
// exited 0 and left a whole DSF (IsCompleteDSF) goes on: for X-Plane 10 and 11
// 7-Zip packs it in the staging folder, and an archive that begins like a 7z archive and passes
// 7-Zip's test is moved over the tile's DSF in one rename; when packing fails (or yields anything
// else) the uncompressed DSF is moved there instead. A failed conversion leaves the tile's DSF as
// it was. The staging folder goes in every case.

#include <string>

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Converts `textPath` into base + ".dsf" through gen.tools, logging
//   "Converting new DSF <n>" (with status), "New DSF <n> = <base>.dsf",
//   "  An error occurred while converting new DSF <n>" when DSFTool fails, and
//   "  An error occurred while 7-zipping new DSF <n>" when 7-Zip fails.
// Throws std::runtime_error when the staging folder cannot be made or a rename into place
// fails, and ToolStartError when a program cannot be started.
void ConvertNewDSF(const Generation& gen, RunContext& ctx, const std::string& textPath,
                   const std::string& base, const std::string& tileNumber);

}  // namespace qlr
