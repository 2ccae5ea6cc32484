#pragma once
// The new terrain patches of a rewritten tile: one per image that has triangles, built from
// FinalGoodTris and naming the terrain definition inserted for that image.

#include <cstdint>
#include <string>

#include "project/program_state.h"
#include "project/text_file_writer.h"

namespace qlr {

// Most vertex lines in one primitive of a new patch (84 whole triangles).
inline constexpr std::size_t NewPatchPrimitiveLines = 252;

// Writes, for every image in image-grid order (rows from the south, columns from the west),
// the patch of its FinalGoodTris block:
//   "BEGIN_PATCH <TerrainDefCount - 1 + k> <near LOD> <far LOD> <PatchFlags> 7", triangle-list
//   primitives of at most NewPatchPrimitiveLines "PATCH_VERTEX" lines of the seven texts of a
//   column, "END_PATCH".
// k counts every image of the grid, so an image without triangles (or without a block) writes
// nothing and the later images still name their own definitions.
void WriteNewPatches(const Generation& gen, TextFileWriter& out);

}  // namespace qlr
