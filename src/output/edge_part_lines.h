#pragma once
// The vertex lines that stand in for a terrain triangle across the scenery area's border: its
// part outside the area, as the area-edge cut made it.

#include <string_view>

#include "project/text_file_writer.h"
#include "project/text_tables.h"

namespace qlr {

// One "PATCH_VERTEX" line per used slot of the entry (row 0 not reading as -9999), in slot
// order: the slot's longitude, latitude, elevation and normal, then every word of the
// triangle's texture line from word 7 on. The texture words keep each line as long as the
// patch's own vertex lines, whatever number of values the patch declares.
void WriteEdgePartLines(const EdgePartColumns& entry, std::string_view textureLine,
                        TextFileWriter& out);

}  // namespace qlr
