/*
 * Builds the final triangle table by copying each image cell's block of NewGoodTris behind a
 * marker. It also resolves elevations by comparing every vertex of that table with every later
 * vertex and every area-border slot. Places and elevations are compared as parsed numbers, so
 * texts that differ only in form count as equal.
 */
#include "plain_final_steps.h"

#include <string>

#include "mesh/image_marker.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr::test {

namespace {

bool IsMarker(const VertexColumn& column) { return column[RowLon].str() == "Image"; }

double Read(const TextCell& cell) { return ParseFloat(cell.str()); }

// Copies q's elevation to `other` when they share a place and their elevations differ.
void ResolveOne(const VertexColumn& q, VertexColumn& other, const char* table, bool debug,
                RunContext& ctx) {
  // Equal elevations leave nothing to copy or log.
  if (Read(other[RowLon]) != Read(q[RowLon]) || Read(other[RowLat]) != Read(q[RowLat]) ||
      Read(other[RowElev]) == Read(q[RowElev])) {
    return;
  }
  if (debug) {
    ctx.LogMessage(std::string("DEBUG:   Resolved ") + table + " ==> " + q[RowLon].str() + " " +
                       q[RowLat].str() + " ==> " + q[RowElev].str() + " <== " +
                       other[RowElev].str(),
                   true);
  }
  other[RowElev] = q[RowElev];
}

}  // namespace

void CreateFinalTrianglesBySearch(Generation& gen, RunContext& ctx) {
  const TwoDimStrArray& from = gen.tables.NewGoodTris;
  // An empty source leaves FinalGoodTris as it was, with no log or progress.
  if (from.empty()) return;
  const int columns = gen.globals.LonImages, rows = gen.globals.LatImages;
  ctx.LogMessage("Creating final triangles for DSF " + FormatNumber(gen.DSFIndex + 1, 1, 0), true);
  ctx.SetupProgress(0, columns * rows, 1);
  TwoDimStrArray& to = gen.tables.FinalGoodTris;
  to.clear();
  // Cells go row by row with each marker numbered from 1, and a cell with no block still gets its
  // marker.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      to.push_back(ImageMarker(c + 1, r + 1));
      const ColumnRange block = FindImageBlock(from, c + 1, r + 1);
      for (std::size_t i = block.begin; i < block.end; ++i) to.push_back(from[i]);
      ctx.StepProgress();
    }
  }
}

void ResolveElevationsByScan(Generation& gen, RunContext& ctx) {
  ctx.LogMessage("Resolving Elevations", true);
  TwoDimStrArray& table = gen.tables.FinalGoodTris;
  const std::size_t n = table.size();
  if (n == 0) return;
  ctx.SetupProgress(0, 99, 1);
  // This gives about one progress step per hundredth of the columns, rounded half to even: 350
  // columns give 4, and 149 or fewer give 1.
  std::size_t d = n / 100;
  if (n % 100 > 50 || (n % 100 == 50 && d % 2 == 1)) ++d;
  if (d == 0) d = 1;
  const bool debug = gen.flags.DebugOutput;
  // The first column at a place copies its elevation to every later column and border slot there,
  // and those then match and stay unchanged.
  for (std::size_t q = 0; q < n; ++q) {
    if (!IsMarker(table[q])) {
      for (std::size_t r = q + 1; r < n; ++r) {
        if (!IsMarker(table[r])) ResolveOne(table[q], table[r], "FinalGoodTri", debug, ctx);
      }
      for (EdgePartColumns& entry : gen.tables.GoodEdgeTris) {
        for (VertexColumn& slot : entry) ResolveOne(table[q], slot, "GoodEdgeTri", debug, ctx);
      }
    }
    if (q % d == 0) ctx.StepProgress();
  }
}

}  // namespace qlr::test
