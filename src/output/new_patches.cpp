/*
 * Writes one new patch per image block of FinalGoodTris, in grid order. Each patch names its
 * image's terrain definition.
 */
#include "output/new_patches.h"

#include <algorithm>

#include "mesh/image_block_index.h"
#include "project/numbers.h"

namespace qlr {

namespace {

void WritePatch(const Generation& gen, const ColumnRange& block, int k, TextFileWriter& out) {
  // With TerrainDefCount 5, the first image (k 0) names definition 4 and the next image names 5.
  out.WriteLine("BEGIN_PATCH " + FormatNumber(k + gen.tables.TerrainDefCount - 1, 1, 0) + " " +
                gen.settings.txtNearLOD + " " + gen.settings.txtFarLOD + " " +
                gen.flags.PatchFlags + " 7");
  const TwoDimStrArray& table = gen.tables.FinalGoodTris;
  // A block is split into primitives of NewPatchPrimitiveLines lines each, so 600 columns give
  // primitives of 252, 252 and 96.
  for (std::size_t first = block.begin; first < block.end; first += NewPatchPrimitiveLines) {
    const std::size_t last = std::min(block.end, first + NewPatchPrimitiveLines);
    out.WriteLine("BEGIN_PRIMITIVE 0");
    for (std::size_t c = first; c < last; ++c) out.WriteCellLine("PATCH_VERTEX", table[c]);
    out.WriteLine("END_PRIMITIVE");
  }
  out.WriteLine("END_PATCH");
}

}  // namespace

void WriteNewPatches(const Generation& gen, TextFileWriter& out) {
  const int lonImages = gen.globals.LonImages;
  const int latImages = gen.globals.LatImages;
  const ImageBlockIndex index(gen.tables.FinalGoodTris, lonImages, latImages);
  // k counts every image, with or without a patch, so that each patch names its own terrain.
  int k = 0;
  for (int row = 1; row <= latImages; ++row) {
    // k advances for every cell, so with 3 columns the cell at row 2, column 1 has k 3.
    for (int column = 1; column <= lonImages; ++column, ++k) {
      const ColumnRange block = index.Block(column, row);
      if (!block.empty()) WritePatch(gen, block, k, out);
    }
  }
}

}  // namespace qlr
