#pragma once
// The new DSF of a new-mesh tile: the tile's own text rewritten with the images' terrain (see
// new_dsf_text.h), turned into the tile's DSF in the scenery's "Earth nav data" tree (see
// new_dsf_conversion.h).

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// For tile gen.DSFIndex, when FinalGoodTris holds a column or GoodEdgeTris an entry (otherwise
// it does nothing at all and DSFLines keeps the tile's text): logs "Writing new DSF <n>",
// writes <base>.newdsf.txt, empties DSFLines, converts the text into <base>.dsf and removes the
// text unless in debug output mode. Throws std::runtime_error when the text cannot be written
// or the DSF cannot be moved into place, and ToolStartError when a program cannot be started.
void WriteNewDSF(Generation& gen, RunContext& ctx);

}  // namespace qlr
