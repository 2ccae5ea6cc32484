#pragma once
// The text of a tile's beach-exclusion DSF: one "sim/exclude_bch" property per scenery that
// covered water in the tile, over the part of its area that lies in the tile.

#include <string>
#include <vector>

#include "project/program_state.h"
#include "project/text_lines.h"

namespace qlr {

// "PROPERTY sim/exclude_bch west/south/east/north": the scenery area clipped to tile
// gen.DSFIndex, each value with 9 decimals.
std::string ExclusionLine(const Generation& gen);

// The 13 lines of a new exclusion DSF of tile gen.DSFIndex holding the one exclusion line.
std::vector<std::string> NewExclusionText(const Generation& gen);

// The lines of an existing exclusion DSF's text with the exclusion line put right after every
// PROPERTY line whose property name contains "sim/overlay", in any letter case; the earlier
// exclusions stay.
std::vector<std::string> MergedExclusionText(const TextLines& existing, const std::string& exclusionLine);

}  // namespace qlr
