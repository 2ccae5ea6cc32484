/*
 * Fills texture S and T and, in xplane and batch runs, vertex normals in the FinalGoodTris table,
 * one image cell at a time. ImageBlockIndex gives each cell's range of columns;
 * SetTextureCoordinates works on that range. SetCellNormals computes a normal for each column
 * there that still lacks one and copies it, through PlaceBuckets, to every column with the same
 * longitude and latitude texts. The progress bar steps once per cell.
 */
#include "mesh/st_coords_and_normals.h"

#include <optional>

#include "mesh/block_cells.h"
#include "mesh/image_block_index.h"
#include "mesh/image_grid.h"
#include "mesh/place_buckets.h"
#include "mesh/texture_coordinates.h"
#include "mesh/vertex_normal.h"
#include "mesh/vertex_table_dump.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

namespace {

bool ComputesNormals(const std::string& runMode) {
  return runMode == "xplane" || runMode == "batch";
}

// A column lacks a normal when either of its two normal values reads as NoValue.
bool HasNoNormal(const VertexColumn& column) {
  return column[RowNormalX].Parse() == NoValue || column[RowNormalZ].Parse() == NoValue;
}

// Every column at the vertex's place (its longitude and latitude texts) takes the normal.
void GiveNormalToPlace(TwoDimStrArray& table, const PlaceBuckets& places, std::size_t vertex,
                       const VertexNormal& normal) {
  const TextCell x = TextCell::Number(normal.x), z = TextCell::Number(normal.z);
  const VertexColumn& at = table[vertex];
  places.ForEachAtPlaceOf(vertex, [&](std::size_t j) {
    VertexColumn& column = table[j];
    // Each candidate is checked against the vertex's own longitude and latitude texts, so only
    // exact text matches take the normal, column vertex itself included.
    if (!(column[RowLon] == at[RowLon]) || !(column[RowLat] == at[RowLat])) return;
    column[RowNormalX] = x;
    column[RowNormalZ] = z;
  });
}

void SetCellNormals(TwoDimStrArray& table, const NormalInputs& in, int cellColumn, int cellRow) {
  // Blocks are numbered from 1, hence the +1 on the cell column and row, as in the texture pass.
  const ColumnRange block = in.blocks.Block(cellColumn + 1, cellRow + 1);
  for (std::size_t i = block.begin; i < block.end; ++i) {
    // Columns that an earlier vertex's place already reached are skipped, so their normal is not
    // computed again.
    if (!HasNoNormal(table[i])) continue;
    GiveNormalToPlace(table, in.places, i, ComputeVertexNormal(in, i, cellColumn, cellRow));
  }
}

}  // namespace

void SetSTCoordsAndNormals(Generation& gen, RunContext& ctx) {
  TwoDimStrArray& table = gen.tables.FinalGoodTris;
  // An empty table returns before even the log message.
  if (table.empty()) return;

  const RunGlobals& g = gen.globals;
  ctx.LogMessage("Setting ST coordinates and vertex normals for DSF " +
                     FormatNumber(gen.DSFIndex + 1, 1, 0),
                 true);
  ctx.SetupProgress(1, g.LonImages * g.LatImages - 1, 1);

  const ImageGrid grid(g, IsMercator(gen.settings));
  const ImageBlockIndex blocks(table, grid.columns(), grid.rows());
  // Only the normals look places up; an AC3D run leaves them as they are.
  std::optional<BlockCells> cells;
  std::optional<PlaceBuckets> places;
  if (ComputesNormals(gen.flags.RunMode)) {
    // Both lookups are built once for the whole table, and only when normals are computed.
    cells.emplace(blocks, table.size(), grid.columns(), grid.rows());
    places.emplace(table);
  }

  for (int row = 0; row < grid.rows(); ++row) {
    for (int column = 0; column < grid.columns(); ++column) {
      SetTextureCoordinates(table, blocks.Block(column + 1, row + 1), grid.Cell(column, row));
      if (places) {
        // The normal log is passed only when debug output is on; otherwise the pointer is null.
        const NormalInputs in{table, blocks, *cells, *places, grid,
                              gen.flags.DebugOutput ? &gen.NormalLog : nullptr};
        SetCellNormals(table, in, column, row);
      }
      ctx.StepProgress();
    }
  }
  // With debug output, the finished table is dumped under this name for this DSF.
  if (gen.flags.DebugOutput)
    WriteVertexTableDump(table, "dbg_finalgoodtriswithSTnorms", gen.DSFIndex);
}

}  // namespace qlr
