// On generated tables, resolving through the groups of coincident vertices ends every text of
// FinalGoodTris and GoodEdgeTris as comparing every vertex with every later vertex and slot
// does, and reports the same debug lines and progress steps in the same order.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "mesh/elevation_resolving.h"
#include "mesh/final_triangles.h"
#include "plain_final_steps.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "random_final_tables.h"

namespace qlr {
namespace {

struct ModeCase {
  const char* name;
  bool debugOutput;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ResolvingAsByScan : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ResolvingAsByScan, SameTextsLinesAndSteps) {
  const bool debug = GetParam().debugOutput;
  std::size_t vertexLines = 0, slotLines = 0;
  for (std::uint32_t seed = 1; seed <= 600; ++seed) {
    const test::RandomFinalTables tables = test::MakeRandomFinalTables(seed);
    Generation indexed;
    indexed.globals.LonImages = tables.columns;
    indexed.globals.LatImages = tables.rows;
    indexed.tables.NewGoodTris = tables.newGoodTris;
    indexed.tables.GoodEdgeTris = tables.goodEdgeTris;
    RecordingRunContext unused;
    CreateFinalTriangles(indexed, unused);
    indexed.flags.DebugOutput = debug;
    Generation scanned;
    scanned.flags.DebugOutput = debug;
    scanned.tables.FinalGoodTris = indexed.tables.FinalGoodTris;
    scanned.tables.GoodEdgeTris = indexed.tables.GoodEdgeTris;

    RecordingRunContext indexedCtx, scannedCtx;
    ResolveElevations(indexed, indexedCtx);
    test::ResolveElevationsByScan(scanned, scannedCtx);
    ASSERT_EQ(indexed.tables.FinalGoodTris, scanned.tables.FinalGoodTris) << "seed " << seed;
    ASSERT_EQ(indexed.tables.GoodEdgeTris, scanned.tables.GoodEdgeTris) << "seed " << seed;
    ASSERT_EQ(indexedCtx.events(), scannedCtx.events()) << "seed " << seed;
    for (const std::string& line : scannedCtx.logLines()) {
      vertexLines += line.starts_with("DEBUG:   Resolved FinalGoodTri") ? 1 : 0;
      slotLines += line.starts_with("DEBUG:   Resolved GoodEdgeTri") ? 1 : 0;
    }
  }
  // The generated tables must give both kinds of change plenty of times to prove anything.
  if (debug) {
    EXPECT_GT(vertexLines, 1000u);
    EXPECT_GT(slotLines, 200u);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ResolvingAsByScan,
                         ::testing::Values(ModeCase{"Normal", false},
                                           ModeCase{"DebugOutput", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
