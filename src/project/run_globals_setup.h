#pragma once
// The image grid and the scenery area of a run, derived from the settings.

#include "project/program_state.h"
#include "project/settings.h"

namespace qlr {

// The image grid for the settings and the image counts (both above 0): the edges of the
// south-western image, the whole area, the image spans (the latitude span in Mercator units for
// Mercator imagery) and the margins of four image spans. The first image numbers stay 0.
RunGlobals ComputeImageGrid(const Settings& settings, int lonImages, int latImages);

// The run globals: the image grid and the first image numbers. Throws NumberConversionError
// when a start number is not a whole number.
RunGlobals ComputeRunGlobals(const Settings& settings, int lonImages, int latImages);

}  // namespace qlr
