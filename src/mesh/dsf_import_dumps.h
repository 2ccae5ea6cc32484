#pragma once
// Debug output of the DSF import: "dbg_pointindex", "dbg_planepoints", "dbg_bepindex" and
// "dbg_badedgepoints", each followed by the tile number and ".txt", in the working directory.
// An empty table gives an empty file.

#include "project/program_state.h"

namespace qlr {

void WriteImportDumps(const TileTables& tables, int dsfIndex);

}  // namespace qlr
