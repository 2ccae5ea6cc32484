#pragma once
// The first thing every X-Plane and AC3D run does: check the inputs, turn the settings into the
// image grid and the scenery area, and list the DSF tiles the area touches.

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// The message of an image count that passes the input checks but is not a whole number.
inline constexpr const char* ImageCountNotWholeMessage =
    "One of the \"number of images\" fields is not a whole number, please correct the values in "
    "these fields and try again.";

// Has the context check the inputs (which copies the window's settings and tool paths into
// gen.settings and gen.paths), then fills gen.globals and gen.tiles from that copy and sets
// gen.flags.AllDSFFound. The drivers go on only when gen.flags.InputsValid and AllDSFFound are
// both set. Failed checks, image counts that are not whole numbers and missing tiles are
// logged with the status line and end the set-up quietly; a failed check or a count that is
// not a whole number leaves the previous run's globals and tiles. Throws
// NumberConversionError when a start number is not a whole number.
void SetupGeneration(Generation& gen, RunContext& ctx);

}  // namespace qlr
