#pragma once
// The text of a tile's new DSF: the tile's own text, line by line, with
//   - the creation-agent property naming this program,
//   - the new terrain definitions (DefLines) inserted before line LastTerrainDefLine (a patch
//     that begins on that line is rewritten like any other),
//   - every terrain patch rewritten so that the old ground stops at the scenery area's edge
//     (patch_rewrite.h),
//   - the new patches of the images (new_patches.h) before the "Result" line.

#include <string>

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Writes the text to `path`, a temporary name (whatever stands there goes first, a link is
// never followed), and empties DSFLines. The progress bar runs from 0 to 99 over the tile's
// lines and is reset to 0 at the end. Throws std::runtime_error naming the file when it cannot
// be written.
void WriteNewDSFText(Generation& gen, RunContext& ctx, const std::string& path);

}  // namespace qlr
