// On generated tiles the parts the cuts make cover exactly what the import selected: the final
// triangles of the image cells plus the outside parts of the area-edge cut sum to the area of
// the selected triangles, and every one of them turns clockwise. Where the triangles are small
// next to the area, the border triangles near its corners take every shape of the table that
// one corner allows, among them three vertices outside with two edges through the area. Areas
// whose edges lie on the tile's edges put the tile's edge vertices on the border; a strip of one
// image narrower than the triangles puts two corners into a triangle; and a small area can lie
// inside one triangle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "mesh/area_corner_count.h"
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
  std::string triangles, seed;
  test::AreaInputs area;
  std::size_t fewestBorderTriangles;
  int mostCornersInATriangle;  // of the area, in any border triangle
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
    for (std::size_t s = 0; s + 2 < entry.size(); s += 3) {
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
                         "--east", "1", "--south", "0", "--north", "1", "--triangles",
                         c.triangles, "--seed", c.seed, "--plain", "--text"}),
            0);
  test::SampleRun run;
  ASSERT_TRUE(run.SetUp(xplane, c.area)) << run.failure();
  ReadDSFTriangles(run.gen, run.ctx);  // reads the text beside the tile: no outside program
  SortTriangles(run.gen, run.ctx);
  CorrectAreaEdgeTriangles(run.gen, run.ctx);
  CorrectMultiImageTriangles(run.gen, run.ctx);
  CreateFinalTriangles(run.gen, run.ctx);
  const TileTables& t = run.gen.tables;
  ASSERT_GE(t.BadEdgeTris.size(), c.fewestBorderTriangles);
  ASSERT_EQ(t.GoodEdgeTris.size(), t.BadEdgeTris.size());
  const AreaRect area = SceneryArea(run.gen.globals);
  int mostCorners = 0;
  for (const TriangleColumns& triangle : t.BadEdgeTris) {
    mostCorners = std::max(mostCorners, AreaCornersInTriangle(ReadTriangleVertex(triangle[0]),
                                                              ReadTriangleVertex(triangle[1]),
                                                              ReadTriangleVertex(triangle[2]), area));
  }
  EXPECT_EQ(mostCorners, c.mostCornersInATriangle);

  const AreaSum selected = SelectedArea(t.PlanePoints);
  const AreaSum cut = CutArea(t.FinalGoodTris, t.GoodEdgeTris);
  // Every corner of a part is written with nine decimals, which moves the sums by about 1e-11
  // here; one wrongly split border triangle moves them by 1e-5.
  EXPECT_NEAR(cut.total, selected.total, 1e-9);
  EXPECT_GT(cut.triangles, selected.triangles);
  EXPECT_EQ(cut.counterclockwise, 0u);
}

const CoverageCase kCoverageCases[] = {
    {"MiddleQuarterSixteenBySixteen",
     "20000",
     "3",
     {"0.25", "0.75", "0.25", "0.75", "16", "16"},
     100,
     1},
    {"NarrowStripXPlane8", "20000", "5", {"0.1", "0.9", "0.45", "0.55", "4", "1", Version8}, 100, 1},
    {"MercatorCellsNearTheTileCorner",
     "20000",
     "7",
     {"0.05", "0.3", "0.7", "0.95", "3", "5", Version10, ImageryMercator},
     100,
     1},
    // The area's west edge on the tile's: the tile's edge vertices lie on the border.
    {"WestEdgeOnTheTileEdge", "20000", "3", {"0.0", "0.3", "0.05", "0.25", "3", "2"}, 50, 1},
    // The area's south-west corner on the tile's: a vertex on the corner too.
    {"SouthWestCornerOnTheTileCorner", "20000", "3", {"0.0", "0.3", "0.0", "0.25", "3", "2"}, 50, 1},
    // Triangles of about a tenth of a degree under a strip of one image 0.04 degrees wide.
    {"StripOfOneImageNarrowerThanTheTriangles",
     "200",
     "3",
     {"0.43", "0.47", "0.23", "0.77", "1", "1"},
     5,
     2},
    // Eight triangles of half a degree: the area lies inside one of them.
    {"AreaInsideOneTriangle", "8", "3", {"0.75", "0.77", "0.3", "0.32", "1", "1"}, 1, 4},
};

INSTANTIATE_TEST_SUITE_P(GeneratedTiles, AreaEdgeCoverage, ::testing::ValuesIn(kCoverageCases),
                         [](const ::testing::TestParamInfo<CoverageCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qlr
