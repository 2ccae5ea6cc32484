/*
 * Applies the changes from FindElevationChanges while walking the FinalGoodTris columns once, so
 * progress still steps per column. Each target cell receives its source's elevation text, and in
 * debug mode is logged just before.
 */
#include "mesh/elevation_resolving.h"

#include <string>
#include <vector>

#include "mesh/elevation_changes.h"
#include "mesh/progress_interval.h"
#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

namespace {

constexpr long long kProgressSteps = 100;

// Returns a reference into the table, so assigning through it edits the cell in place.
TextCell& TargetElevation(const ElevationChange& change, TileTables& tables) {
  if (change.target == ElevationChange::Target::FinalVertex) {
    return tables.FinalGoodTris[change.to][RowElev];
  }
  return tables.GoodEdgeTris[change.to][change.slot][RowElev];
}

void LogChange(const ElevationChange& change, const VertexColumn& source,
               const TextCell& formerElevation, RunContext& ctx) {
  const char* table =
      change.target == ElevationChange::Target::FinalVertex ? "FinalGoodTri" : "GoodEdgeTri";
  ctx.LogMessage(std::string("DEBUG:   Resolved ") + table + " ==> " + source[RowLon].str() + " " +
                     source[RowLat].str() + " ==> " + source[RowElev].str() + " <== " +
                     formerElevation.str(),
                 true);
}

}  // namespace

void ResolveElevations(Generation& gen, RunContext& ctx) {
  ctx.LogMessage("Resolving Elevations", true);
  TileTables& tables = gen.tables;
  const std::size_t columns = tables.FinalGoodTris.size();
  // An empty table returns before the progress bar is set up.
  if (columns == 0) return;

  ctx.SetupProgress(0, 99, 1);
  const std::size_t interval =
      static_cast<std::size_t>(ProgressInterval(static_cast<long long>(columns), kProgressSteps));
  const std::vector<ElevationChange> changes =
      FindElevationChanges(tables.FinalGoodTris, tables.GoodEdgeTris);
  // Changes are sorted by source, so one cursor advances alongside q and each change is applied
  // exactly once.
  auto next = changes.begin();
  for (std::size_t q = 0; q < columns; ++q) {
    for (; next != changes.end() && next->from == q; ++next) {
      const VertexColumn& source = tables.FinalGoodTris[next->from];
      TextCell& elevation = TargetElevation(*next, tables);
      // The log is written before the assignment, so formerElevation still shows the replaced
      // text.
      if (gen.flags.DebugOutput) LogChange(*next, source, elevation, ctx);
      // The text is copied rather than the parsed number, so the source's exact formatting is
      // carried over.
      elevation = source[RowElev];
    }
    // Progress steps at q = 0 and then at every multiple of interval.
    if (q % interval == 0) ctx.StepProgress();
  }
}

}  // namespace qlr
