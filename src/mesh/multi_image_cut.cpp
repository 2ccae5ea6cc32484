/*
 * Clips BadTris to each cell of the image grid and writes the parts into NewGoodTris as fans.
 * CutToImageGrid walks the cells row by row and writes each cell's marker. CellCandidates then
 * picks the triangles to clip for that cell, and CutTriangle clips one triangle and appends its
 * fan. CorrectMultiImageTriangles connects this to the generation's tables, progress and debug
 * dump.
 */
#include "mesh/multi_image_cut.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "mesh/cell_candidates.h"
#include "mesh/image_marker.h"
#include "mesh/point_column.h"
#include "mesh/triangle_clip.h"
#include "mesh/vertex_table_dump.h"
#include "mesh/written_fan.h"
#include "mesh/zero_area_triangle.h"
#include "mesh/zone_code.h"
#include "platform/huge_pages.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

namespace {

// Parts with more points are dropped; this bound also sizes the fixed column array in CutTriangle.
constexpr std::size_t kLargestFan = 7;

// Appends the part of triangle `first` (its columns first .. first + 2) inside the cell.
void CutTriangle(const TwoDimStrArray& triangles, std::size_t first, const CellEdges& cell,
                 ElevationRule rule, TwoDimStrArray& out) {
  const TriangleVertex v[3] = {ReadTriangleVertex(triangles[first]), ReadTriangleVertex(triangles[first + 1]),
                               ReadTriangleVertex(triangles[first + 2])};
  if (HasZeroArea(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y)) return;
  int codes[3];
  for (int k = 0; k < 3; ++k)
    codes[k] = PointZone(v[k].x, v[k].y, cell.west, cell.east, cell.south, cell.north);
  const PointList part =
      ClipTriangleToRect(codes[0], codes[1], codes[2], ClipPart::Inside, v[0], v[1], v[2],
                         cell.west, cell.east, cell.south, cell.north, rule);
  const std::size_t n = part.size();
  // Fewer than three points cannot form a triangle, and more than kLargestFan would not fit in
  // columns.
  if (part.IsEmptyResult() || n < 3 || n > kLargestFan) return;

  VertexColumn columns[kLargestFan];
  for (std::size_t i = 0; i < n; ++i) columns[i] = PointColumn(part[i]);
  // A fan of n points makes n - 2 triangles of three columns each, so a pentagon adds 9 columns.
  GrowLarge(out, 3 * (n - 2));
  AppendWrittenFan(std::span(columns, n), out);
}

}  // namespace

TwoDimStrArray CutToImageGrid(const TwoDimStrArray& triangles, const ImageGrid& grid,
                              ElevationRule rule, CellPreselection preselection,
                              const std::function<void()>& cellDone) {
  // The table holds three columns per triangle; triangle t starts at column 3t, as the lambda
  // below passes it.
  const std::size_t triangleCount = triangles.size() / 3;
  const CellCandidates candidates = preselection == CellPreselection::BoundingBox
                                        ? CellCandidates::ByBoundingBox(triangles, grid)
                                        : CellCandidates::EveryCell(triangleCount, grid);
  TwoDimStrArray out;
  // Reserved once for what the cut is expected to make: regrowing a table of millions of
  // columns would copy it and hold two copies for a while.
  ReserveLarge(out, candidates.ExpectedColumns());
  for (int row = 0; row < grid.rows(); ++row) {
    for (int column = 0; column < grid.columns(); ++column) {
      // The marker is written even when no triangle reaches the cell, so every cell gets a block.
      out.push_back(ImageMarker(column + 1, row + 1));
      const CellEdges cell = grid.Cell(column, row);
      candidates.ForEach(column, row,
                         [&](std::size_t t) { CutTriangle(triangles, 3 * t, cell, rule, out); });
      if (cellDone) cellDone();
    }
  }
  return out;
}

void CorrectMultiImageTriangles(Generation& gen, RunContext& ctx) {
  const TwoDimStrArray& badTris = gen.tables.BadTris;
  // Returns before any message or progress when there are no triangles, leaving NewGoodTris
  // untouched.
  if (badTris.empty()) return;

  const RunGlobals& g = gen.globals;
  ctx.LogMessage(
      "Correcting multi-image triangles within DSF " + FormatNumber(gen.DSFIndex + 1, 1, 0), true);
  // One progress step per cell, matched by the cellDone call after each cell.
  ctx.SetupProgress(0, g.LonImages * g.LatImages, 1);
  const ImageGrid grid(g, IsMercator(gen.settings));
  gen.tables.NewGoodTris =
      CutToImageGrid(badTris, grid, ElevationRuleForVersion(gen.settings.cmboVersion),
                     CellPreselection::BoundingBox, [&ctx] { ctx.StepProgress(); });
  if (gen.flags.DebugOutput) {
    WriteVertexTableDump(gen.tables.NewGoodTris, "dbg_newgoodtris", gen.DSFIndex);
  }
}

}  // namespace qlr
