#pragma once
// Where the images cover water, X-Plane would still draw its own beaches. Each tile's DSF in the
// shared package "0QLRexcludes0" gathers one beach exclusion per scenery over the part of its
// area in the tile: made new the first time, extended by later runs.

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Adds the beach exclusion of tile gen.DSFIndex to the exclusion package. An existing exclusion
// DSF is converted to text (its lines are then held in gen.tables.DSFLines), extended and
// converted back; the new DSF replaces the earlier one only when DSFTool made it whole, otherwise
// the failure is logged with the status line, the earlier file stays as it was and the run goes
// on. The texts are removed in every mode. Folders that cannot be made are logged and passed over;
// without the tile's ten-degree folder nothing more is done.
// Throws ExclusionDSFError naming the file, leaving it untouched, when an existing exclusion DSF
// cannot be read back; std::runtime_error when a text cannot be written or read, or the new DSF
// cannot be moved into place; ToolStartError when DSFTool cannot be started.
void AddBeachExclusion(Generation& gen, RunContext& ctx);

}  // namespace qlr
