#pragma once
// The text, in DSFTool's form, of a draped-polygon overlay DSF for one tile.

#include <string>
#include <vector>

#include "project/program_state.h"

namespace qlr {

// The lines of the overlay text of tile gen.DSFIndex: the header with the tile's properties,
// every image's POLYGON_DEF line (gen.DefLines, so that polygon numbers are image indices of the
// whole grid), one polygon per image that reaches into the tile, and the closing result line.
// textPath is the file the text goes to; the text names it in its comment line.
std::vector<std::string> OverlayDSFText(const Generation& gen, const std::string& textPath);

}  // namespace qlr
