#pragma once
// The debug dump of a new-mesh tile's normal log.

#include "project/program_state.h"

namespace qlr {

// Appends gen.NormalLog unchanged (no line end added) to the dump file of tile gen.DSFIndex
// ("dbg_triarray" + tile number from 1 + ".txt", in the working directory), creating the file
// when it is missing, and empties gen.NormalLog. The file is never emptied, so later runs add to
// what earlier runs left. Throws std::runtime_error when the file cannot be written.
void AppendNormalLogDump(Generation& gen);

}  // namespace qlr
