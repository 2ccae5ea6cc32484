#pragma once
// The image grid and the scenery area of a run, derived from the settings.

#include "project/program_state.h"
#include "project/settings.h"

namespace qlr {

// The run globals for the settings and the image counts (both above 0): the edges of the
// south-western image, the whole area, the image spans (the latitude span in Mercator units for
// Mercator imagery), the margins of four image spans and the first image numbers. Throws
// NumberConversionError when a start number is not a whole number.
RunGlobals ComputeRunGlobals(const Settings& settings, int lonImages, int latImages);

}  // namespace qlr
