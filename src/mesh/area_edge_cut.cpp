#include "mesh/area_edge_cut.h"

#include <algorithm>
#include <array>

#include "mesh/area_corner_count.h"
#include "mesh/area_edge_cases.h"
#include "mesh/area_edge_crossings.h"
#include "mesh/debug_dump.h"
#include "mesh/outside_cover_check.h"
#include "mesh/outside_region.h"
#include "mesh/outside_region_split.h"
#include "mesh/point_column.h"
#include "mesh/progress_interval.h"
#include "mesh/triangle_clip.h"
#include "mesh/zero_area_triangle.h"
#include "mesh/zone_code.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/run_context.h"
#include "project/text_file_writer.h"

namespace qlr {

namespace {

constexpr long long kProgressSteps = 100;

const TextCell& FreeSlotText() {
  static const TextCell kFree(FormatNumber(NoValue, 1, 0));
  return kFree;
}

// An entry of free slots, room for `triangles` triangles and never fewer than four.
EdgePartColumns FreeEntry(std::size_t triangles = 0) {
  VertexColumn free;
  free.fill(FreeSlotText());
  return EdgePartColumns(std::max(EdgePartSlots, 3 * triangles), free);
}

// The table's triangles where they make up exactly the outside part, else the outside part
// split along its outlines. The table stays wherever it is right, so those entries come out
// as they always have; where rounding leaves the outlines unclosed, the table's triangles
// stand as they are.
OutsideTriangles ExactOutsidePart(const OutsideTriangles& table, const PointList& outside,
                                  const std::array<TriangleVertex, 3>& v,
                                  const std::array<int, 3>& codes, const AreaRect& area) {
  const OutsideRegion region = FindOutsideRegion(outside, v, codes, area);
  if (!region.built || CoversOutsidePartExactly(table, region, area)) return table;
  return SplitOutsideRegion(region).value_or(table);
}

void WriteGoodEdgeTrisDump(const EdgePartTable& table, int dsfIndex) {
  TextFileWriter out(DebugDumpName("dbg_goodedgetris", dsfIndex), WriteMode::Create);
  for (const EdgePartColumns& entry : table) {
    for (const VertexColumn& slot : entry) {
      if (slot[RowLon] == FreeSlotText()) continue;
      out << slot[RowLon] << ' ' << slot[RowLat] << ' ' << slot[RowElev] << ' '
          << slot[RowNormalX] << ' ' << slot[RowNormalZ];
      out << '\n';
    }
  }
  out.Close();
}

}  // namespace

OutsideTriangles AreaEdgeTriangles(const std::array<TriangleVertex, 3>& v, const AreaRect& area,
                                   ElevationRule rule) {
  // A triangle without area covers nothing, so nothing of it lies outside the area; the clip
  // would still take the corners on its line (zero_area_triangle.h).
  if (HasZeroArea(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y)) return {};
  std::array<int, 3> codes{};
  for (std::size_t k = 0; k < 3; ++k)
    codes[k] = PointZone(v[k].x, v[k].y, area.west, area.east, area.south, area.north);
  const AreaEdgeCrossings crossings = FindAreaEdgeCrossings(v[0], v[1], v[2], area);
  const PointList outside =
      ClipTriangleToRect(codes[0], codes[1], codes[2], ClipPart::Outside, v[0], v[1], v[2],
                         area.west, area.east, area.south, area.north, rule);
  const int corners = AreaCornersInTriangle(v[0], v[1], v[2], area);
  return ExactOutsidePart(SplitOutsidePart(outside, corners, crossings, v[0], v[1], v[2], area),
                          outside, v, codes, area);
}

EdgePartColumns AreaEdgePart(const TriangleColumns& triangle, const AreaRect& area,
                             ElevationRule rule) {
  const OutsideTriangles parts = AreaEdgeTriangles(
      {ReadTriangleVertex(triangle[0]), ReadTriangleVertex(triangle[1]),
       ReadTriangleVertex(triangle[2])},
      area, rule);
  EdgePartColumns entry = FreeEntry(parts.count);
  std::size_t used = 0;
  for (std::size_t t = 0; t < parts.count; ++t) {
    const OutsideTriangle& piece = parts.items[t];
    VertexColumn corners[3] = {PointColumn(piece[0]), PointColumn(piece[1]), PointColumn(piece[2])};
    if (CornersShareAPlace(corners[0], corners[1], corners[2])) continue;
    for (VertexColumn& corner : corners) entry[used++] = std::move(corner);
  }
  return entry;
}

void CorrectAreaEdgeTriangles(Generation& gen, RunContext& ctx) {
  const TriangleTable& badEdgeTris = gen.tables.BadEdgeTris;
  EdgePartTable& goodEdgeTris = gen.tables.GoodEdgeTris;
  // Entry m must belong to border triangle m, whatever a table held before.
  goodEdgeTris.clear();
  if (badEdgeTris.empty()) return;

  ctx.LogMessage(
      "Correcting area-edge triangles within DSF " + FormatNumber(gen.DSFIndex + 1, 1, 0), true);
  ctx.SetupProgress(0, 99, 1);
  const AreaRect area = SceneryArea(gen.globals);
  const ElevationRule rule = ElevationRuleForVersion(gen.settings.cmboVersion);
  const long long interval =
      ProgressInterval(static_cast<long long>(badEdgeTris.size()) - 1, kProgressSteps);
  goodEdgeTris.reserve(badEdgeTris.size());
  for (std::size_t t = 0; t < badEdgeTris.size(); ++t) {
    goodEdgeTris.push_back(AreaEdgePart(badEdgeTris[t], area, rule));
    if (static_cast<long long>(t + 1) % interval == 0) ctx.StepProgress();
  }

  if (gen.flags.DebugOutput) WriteGoodEdgeTrisDump(goodEdgeTris, gen.DSFIndex);
}

}  // namespace qlr
