/*
 * Copies every full triple of PlanePoints into BadTris for the later cut, row by row up to the
 * normal, while advancing the progress bar. In debug mode, for version 10 or 11 tiles, it also
 * gathers the water-edge triangles and dumps them to a text file. BadTris is appended to, not
 * cleared; WaterEdgeTris is reset on each call.
 */
#include "mesh/triangle_sort.h"

#include "mesh/debug_dump.h"
#include "mesh/progress_interval.h"
#include "mesh/water_edge_triangle.h"
#include "platform/huge_pages.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/run_context.h"
#include "project/text_file_writer.h"

namespace qlr {

namespace {

constexpr long long kProgressSteps = 300;

VertexColumn Rows(const VertexColumn& from, std::size_t lastRow) {
  VertexColumn column;
  // Rows past lastRow stay as a default VertexColumn holds them.
  for (std::size_t r = 0; r <= lastRow; ++r) column[r] = from[r];
  return column;
}

bool IsWaterEdge(const VertexColumn& a, const VertexColumn& b, const VertexColumn& c) {
  return IsWaterEdgeTri(a[RowElev].Parse(), b[RowElev].Parse(), c[RowElev].Parse());
}

void WriteWaterEdgeDump(const TwoDimStrArray& waterEdgeTris, int dsfIndex) {
  TextFileWriter out(DebugDumpName("dbg_wateredgetris", dsfIndex), WriteMode::Create);
  for (const VertexColumn& column : waterEdgeTris) {
    // Each line is longitude, latitude and elevation, each followed by a space.
    out << column[RowLon] << ' ' << column[RowLat] << ' ' << column[RowElev] << ' ';
    out << '\n';
  }
  out.Close();
}

}  // namespace

long long SortProgressInterval(long long columns) {
  return ProgressInterval(columns, kProgressSteps);
}

void SortTriangles(Generation& gen, RunContext& ctx) {
  const TwoDimStrArray& planePoints = gen.tables.PlanePoints;
  if (planePoints.empty()) return;

  ctx.LogMessage("Sorting triangles within DSF " + FormatNumber(gen.DSFIndex + 1, 1, 0), true);
  ctx.SetupProgress(0, 99, 1);
  TwoDimStrArray& waterEdgeTris = gen.tables.WaterEdgeTris;
  waterEdgeTris = {};
  const bool collectWaterEdges = gen.flags.DebugOutput && IsVersion10Or11(gen.settings);

  TwoDimStrArray& badTris = gen.tables.BadTris;
  // Reserves for whole triples only: 10 columns reserve 9.
  ReserveLarge(badTris, badTris.size() + planePoints.size() / 3 * 3);
  const long long interval = SortProgressInterval(static_cast<long long>(planePoints.size()));
  // i + 2 < size skips a trailing partial triple.
  for (std::size_t i = 0; i + 2 < planePoints.size(); i += 3) {
    const VertexColumn* triangle = &planePoints[i];
    if (collectWaterEdges && IsWaterEdge(triangle[0], triangle[1], triangle[2])) {
      for (int k = 0; k < 3; ++k) waterEdgeTris.push_back(Rows(triangle[k], RowElev));
    }
    for (int k = 0; k < 3; ++k) badTris.push_back(Rows(triangle[k], RowNormalZ));
    // i + 3 runs over multiples of 3, so a step comes only where it is also a multiple of
    // interval: with interval 10, at 30, 60 and 90 vertices.
    if (static_cast<long long>(i + 3) % interval == 0) ctx.StepProgress();
  }

  if (collectWaterEdges && !waterEdgeTris.empty()) WriteWaterEdgeDump(waterEdgeTris, gen.DSFIndex);
}

}  // namespace qlr
