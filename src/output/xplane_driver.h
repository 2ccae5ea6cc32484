#pragma once
// The X-Plane run: the run set-up, then every step of a new-mesh (Method 1) or draped-polygon
// (Method 2) generation in its order, and the elapsed time at the end.

#include <cstdint>
#include <string>

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Runs the set-up and, when the inputs are valid and every needed tile was found, the whole
// generation with a process runner of its own (lent to the steps through gen.tools, which is
// reset on every way out). A new-mesh run tests gen.flags.CancelRequested before each step of
// its tile loop and returns at once when it is set, with no closing message. Exceptions of the
// steps are left to the caller.
void GenerateXPlane(Generation& gen, RunContext& ctx);

// "Done in <h>h:<m>m:<s>s. Place your images in "Custom Scenery\<name>\textures"" for a run of
// the given length.
std::string DoneMessage(std::int64_t milliseconds, const std::string& sceneryName);

}  // namespace qlr
