// On generated tiles whose triangles are small next to the scenery area (no triangle holds two
// of its corners), the parts the cuts make cover exactly what the import selected: the final
// triangles of the image cells plus the outside parts of the area-edge cut sum to the area
// of the selected triangles, and every one of them turns clockwise. Near the area's corners the
// border triangles take every shape of the table that one corner allows, among them three
// vertices outside with two edges through the area.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "mesh/area_edge_cut.h"
#include "mesh/dsf_import.h"
#include "mesh/final_triangles.h"
#include "mesh/image_marker.h"
#include "mesh/multi_image_cut.h"
#include "mesh/triangle_sort.h"
#include "sample_run.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

struct CoverageCase {
  const char* name;
  std::string seed;
  test::AreaInputs area;
};

// Twice the signed area of the triangle of three columns: negative when it turns clockwise.
double DoubledSignedArea(const VertexColumn& a, const VertexColumn& b, const VertexColumn& c) {
  const double ax = a[RowLon].Parse(), ay = a[RowLat].Parse();
  return (b[RowLon].Parse() - ax) * (c[RowLat].Parse() - ay) -
         (c[RowLon].Parse() - ax) * (b[RowLat].Parse() - ay);
}

struct AreaSum {
  double total = 0;      // of the triangles' absolute areas
  std::size_t triangles = 0;
  std::size_t counterclockwise = 0;
};

// Slivers whose nine-decimal corners round to the other turning sense are not counted.
constexpr double kTurningTolerance = 1e-15;

void AddTriangle(AreaSum& sum, const VertexColumn& a, const VertexColumn& b,
                 const VertexColumn& c) {
  const double doubled = DoubledSignedArea(a, b, c);
  sum.total += std::fabs(doubled) / 2;
  ++sum.triangles;
  if (doubled > kTurningTolerance) ++sum.counterclockwise;
}

AreaSum SelectedArea(const TwoDimStrArray& planePoints) {
  AreaSum sum;
  for (std::size_t i = 0; i + 2 < planePoints.size(); i += 3)
    AddTriangle(sum, planePoints[i], planePoints[i + 1], planePoints[i + 2]);
  return sum;
}

AreaSum CutArea(const TwoDimStrArray& finalGoodTris, const EdgePartTable& goodEdgeTris) {
  AreaSum sum;
  std::size_t inBlock = 0;
  for (std::size_t i = 0; i < finalGoodTris.size(); ++i) {
    if (IsImageMarker(finalGoodTris[i])) {
      inBlock = 0;
    } else if (++inBlock % 3 == 0) {
      AddTriangle(sum, finalGoodTris[i - 2], finalGoodTris[i - 1], finalGoodTris[i]);
    }
  }
  for (const EdgePartColumns& entry : goodEdgeTris) {
    for (std::size_t s = 0; s < EdgePartSlots; s += 3) {
      if (entry[s][RowLon] == "-9999") break;
      AddTriangle(sum, entry[s], entry[s + 1], entry[s + 2]);
    }
  }
  return sum;
}

class AreaEdgeCoverage : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(AreaEdgeCoverage, CutPartsCoverTheSelectedTrianglesExactly) {
  if (test::ProgramOnPath("7za").empty()) GTEST_SKIP() << "7za is not installed";
  const CoverageCase& c = GetParam();
  test::TempDir dir;
  test::ScopedChdir cwd(dir.path());
  const fs::path xplane = dir / "X-Plane";
  ASSERT_EQ(test::MakeSampleInstallation(
                xplane, {"--version", c.area.version == Version8 ? "8" : "10", "--west", "0",
                         "--east", "1", "--south", "0", "--north", "1", "--triangles", "20000",
                         "--seed", c.seed, "--plain", "--text"}),
            0);
  test::SampleRun run;
  ASSERT_TRUE(run.SetUp(xplane, c.area)) << run.failure();
  ReadDSFTriangles(run.gen, run.ctx);  // reads the text beside the tile: no outside program
  SortTriangles(run.gen, run.ctx);
  CorrectAreaEdgeTriangles(run.gen, run.ctx);
  CorrectMultiImageTriangles(run.gen, run.ctx);
  CreateFinalTriangles(run.gen, run.ctx);
  const TileTables& t = run.gen.tables;
  ASSERT_GT(t.BadEdgeTris.size(), 100u) << "the area's border crosses many triangles";
  ASSERT_EQ(t.GoodEdgeTris.size(), t.BadEdgeTris.size());

  const AreaSum selected = SelectedArea(t.PlanePoints);
  const AreaSum cut = CutArea(t.FinalGoodTris, t.GoodEdgeTris);
  // Every corner of a part is written with nine decimals, which moves the sums by about 1e-11
  // here; one wrongly split border triangle moves them by 1e-5.
  EXPECT_NEAR(cut.total, selected.total, 1e-9);
  EXPECT_GT(cut.triangles, selected.triangles);
  EXPECT_EQ(cut.counterclockwise, 0u);
}

const CoverageCase kCoverageCases[] = {
    {"MiddleQuarterSixteenBySixteen", "3", {"0.25", "0.75", "0.25", "0.75", "16", "16"}},
    {"NarrowStripXPlane8", "5", {"0.1", "0.9", "0.45", "0.55", "4", "1", Version8}},
    {"MercatorCellsNearTheTileCorner",
     "7",
     {"0.05", "0.3", "0.7", "0.95", "3", "5", Version10, ImageryMercator}},
};

INSTANTIATE_TEST_SUITE_P(GeneratedTiles, AreaEdgeCoverage, ::testing::ValuesIn(kCoverageCases),
                         [](const ::testing::TestParamInfo<CoverageCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qlr
