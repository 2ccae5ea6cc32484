#pragma once
// The debug dump of a whole vertex table: one line per column, markers included, each of its
// seven texts followed by one blank.

#include <string_view>

#include "project/text_tables.h"

namespace qlr {

// Writes "<prefix><tile number>.txt" into the working folder, created anew; throws when it
// cannot be written.
void WriteVertexTableDump(const TwoDimStrArray& table, std::string_view prefix, int dsfIndex);

}  // namespace qlr
