#include "mesh/final_triangles.h"

#include "mesh/image_block_index.h"
#include "mesh/image_marker.h"
#include "mesh/vertex_table_dump.h"
#include "platform/huge_pages.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

namespace {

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

}  // namespace

void CreateFinalTriangles(Generation& gen, RunContext& ctx) {
  const TwoDimStrArray& newGoodTris = gen.tables.NewGoodTris;
  if (newGoodTris.empty()) return;

  const int columns = gen.globals.LonImages;
  const int rows = gen.globals.LatImages;
  ctx.LogMessage("Creating final triangles for DSF " + FormatNumber(gen.DSFIndex + 1, 1, 0), true);
  ctx.SetupProgress(0, columns * rows, 1);

  const ImageBlockIndex index(newGoodTris, columns, rows);
  TwoDimStrArray finalGoodTris;
  // Sized once: regrowing a table of millions of columns would hold two copies of it for a while.
  ReserveLarge(finalGoodTris, FinalColumnCount(index, columns, rows));
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      finalGoodTris.push_back(ImageMarker(column, row));
      const ColumnRange block = index.Block(column, row);
      finalGoodTris.insert(finalGoodTris.end(), newGoodTris.begin() + block.begin,
                           newGoodTris.begin() + block.end);
      ctx.StepProgress();
    }
  }
  gen.tables.FinalGoodTris = std::move(finalGoodTris);

  if (gen.flags.DebugOutput) {
    WriteVertexTableDump(gen.tables.FinalGoodTris, "dbg_finalgoodtris", gen.DSFIndex);
  }
}

}  // namespace qlr
