// New-mesh runs from a generated tile's text to the tile written, over many areas drawn at random
// and sized against the tile's triangles (area_cases.h): strips narrower than a triangle either
// way or both, areas around one vertex or inside one triangle, sides through vertices, on the
// line through a vertex beside the area, on whole degrees, and over four tiles. Every tile
// written covers its square exactly once: edges, area sum and sample points.

#include <gtest/gtest.h>

#include <string>

#include "platform/tool_process.h"
#include "support/test_files.h"
#include "tools/area_case_run.h"
#include "tools/area_cases.h"
#include "tools/run_program.h"

namespace qlr {
namespace {

// Seeds per shape; small tiles keep the runs quick, and the shapes are sized against the
// triangles whatever their size.
constexpr std::uint64_t kSeedsPerShape = 6;
const std::vector<std::int64_t> kTriangleCounts = {200, 2000};

class AreaCoverProperty : public ::testing::TestWithParam<test::AreaShape> {};

TEST_P(AreaCoverProperty, EveryTileWrittenCoversItsSquareExactlyOnce) {
  if (FindProgram("7za").value_or("").empty()) GTEST_SKIP() << "7za is not installed";
  test::TempDir dir;
  test::ScopedChdir cwd(dir.path());
  test::ScopedPathPrepend toolsOnPath{QUILLMERE_TOOLS_DIR};
  for (std::uint64_t seed = 1; seed <= kSeedsPerShape; ++seed) {
    const test::AreaCase c = test::MakeAreaCase(GetParam(), seed, kTriangleCounts);
    SCOPED_TRACE(c.Describe());
    const test::AreaCaseOutcome outcome = test::RunAreaCase(c, dir / "case");
    EXPECT_TRUE(outcome.ran);
    EXPECT_GE(outcome.tilesChecked, c.shape == test::AreaShape::OverFourTiles ? 4 : 1);
    for (const std::string& problem : outcome.problems) ADD_FAILURE() << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AreaCoverProperty, ::testing::ValuesIn(test::kAreaShapes),
                         [](const ::testing::TestParamInfo<test::AreaShape>& info) {
                           return std::string(test::AreaShapeName(info.param));
                         });

}  // namespace
}  // namespace qlr
