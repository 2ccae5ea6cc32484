#include "mesh/final_triangles.h"

#include <iterator>

#include "mesh/image_block_index.h"
#include "mesh/image_marker.h"
#include "mesh/vertex_table_dump.h"
#include "platform/huge_pages.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

namespace {

enum class CutUse { Keep, Spend };

std::size_t FinalColumnCount(const ImageBlockIndex& index, int columns, int rows) {
  std::size_t count = 0;
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const ColumnRange block = index.Block(column, row);
      count += 1 + (block.end - block.begin);
    }
  }
  return count;
}

// Whether the table is already what the gathering makes of it: for every cell in grid order its
// marker exactly as ImageMarker writes it, then its block, and nothing else.
bool LaidOutAsFinal(const TwoDimStrArray& table, const ImageBlockIndex& index, int columns,
                    int rows) {
  std::size_t next = 0;
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const ColumnRange block = index.Block(column, row);
      if (block.begin != next + 1 || !(table[next] == ImageMarker(column, row))) return false;
      next = block.end;
    }
  }
  return next == table.size();
}

TwoDimStrArray GatherBlocks(TwoDimStrArray& newGoodTris, const ImageBlockIndex& index,
                            int columns, int rows, CutUse use, RunContext& ctx) {
  TwoDimStrArray finalGoodTris;
  // Sized once: regrowing a table of millions of columns would hold two copies of it for a while.
  ReserveLarge(finalGoodTris, FinalColumnCount(index, columns, rows));
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      finalGoodTris.push_back(ImageMarker(column, row));
      const ColumnRange block = index.Block(column, row);
      const auto first = newGoodTris.begin() + static_cast<std::ptrdiff_t>(block.begin);
      const auto last = newGoodTris.begin() + static_cast<std::ptrdiff_t>(block.end);
      if (use == CutUse::Spend) {
        // The blocks of different cells never overlap, so each column is moved at most once.
        finalGoodTris.insert(finalGoodTris.end(), std::make_move_iterator(first),
                             std::make_move_iterator(last));
      } else {
        finalGoodTris.insert(finalGoodTris.end(), first, last);
      }
      ctx.StepProgress();
    }
  }
  return finalGoodTris;
}

void CreateFinal(Generation& gen, RunContext& ctx, CutUse use) {
  TwoDimStrArray& newGoodTris = gen.tables.NewGoodTris;
  if (newGoodTris.empty()) return;

  const int columns = gen.globals.LonImages;
  const int rows = gen.globals.LatImages;
  ctx.LogMessage("Creating final triangles for DSF " + FormatNumber(gen.DSFIndex + 1, 1, 0), true);
  ctx.SetupProgress(0, columns * rows, 1);

  const ImageBlockIndex index(newGoodTris, columns, rows);
  if (use == CutUse::Spend && LaidOutAsFinal(newGoodTris, index, columns, rows)) {
    for (int cell = 0; cell < columns * rows; ++cell) ctx.StepProgress();
    gen.tables.FinalGoodTris = std::move(newGoodTris);
  } else {
    gen.tables.FinalGoodTris = GatherBlocks(newGoodTris, index, columns, rows, use, ctx);
  }
  if (use == CutUse::Spend) newGoodTris = {};

  if (gen.flags.DebugOutput) {
    WriteVertexTableDump(gen.tables.FinalGoodTris, "dbg_finalgoodtris", gen.DSFIndex);
  }
}

}  // namespace

void CreateFinalTriangles(Generation& gen, RunContext& ctx) { CreateFinal(gen, ctx, CutUse::Keep); }

void CreateFinalTrianglesFromSpentCut(Generation& gen, RunContext& ctx) {
  CreateFinal(gen, ctx, CutUse::Spend);
}

}  // namespace qlr
