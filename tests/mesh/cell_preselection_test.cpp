// The multi-image cut clips a triangle only against the cells its bounding box meets. On
// generated tiles, over grids of every kind, that gives exactly what clipping every triangle
// against every cell gives; and every part is clockwise and lies in its cell. Triangles without
// area, laid through the grid's corners, add nothing on either path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "mesh/cell_candidates.h"
#include "mesh/dsf_import.h"
#include "mesh/image_marker.h"
#include "mesh/multi_image_cut.h"
#include "mesh/triangle_sort.h"
#include "sample_run.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

struct GridCase {
  const char* what;
  test::AreaInputs area;
};

void ExpectPartsInTheirCellsAndClockwise(const TwoDimStrArray& out, const ImageGrid& grid,
                                         const char* what) {
  constexpr double kTolerance = 1e-9;  // the texts keep nine decimals
  int column = 0, row = 0;
  std::size_t vertices = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (IsImageMarker(out[i])) {
      column = std::stoi(out[i][1].str()) - 1;
      row = std::stoi(out[i][2].str()) - 1;
      ASSERT_EQ(vertices % 3, 0u) << what;
      continue;
    }
    ++vertices;
    const CellEdges cell = grid.Cell(column, row);
    const double x = out[i][RowLon].Parse(), y = out[i][RowLat].Parse();
    ASSERT_TRUE(x >= cell.west - kTolerance && x <= cell.east + kTolerance &&
                y >= cell.south - kTolerance && y <= cell.north + kTolerance)
        << what << ": column " << i << " outside cell " << column + 1 << ", " << row + 1;
    if (vertices % 3 == 0) {
      const VertexColumn* t = &out[i - 2];
      const double ax = t[0][RowLon].Parse(), ay = t[0][RowLat].Parse();
      const double area = (t[1][RowLon].Parse() - ax) * (t[2][RowLat].Parse() - ay) -
                          (t[2][RowLon].Parse() - ax) * (t[1][RowLat].Parse() - ay);
      ASSERT_LE(area, 1e-15) << what << ": triangle ending at column " << i
                             << " turns counterclockwise";
    }
  }
}

VertexColumn At(const VertexColumn& from, double x, double y) {
  VertexColumn column = from;
  column[RowLon] = TextCell::Number(x);
  column[RowLat] = TextCell::Number(y);
  return column;
}

// Point k of the line from (x, y) in steps of (dx, dy), all taken to the nine decimals the
// texts keep, so that the texts lie on one line exactly.
VertexColumn OnLine(const VertexColumn& from, double x, double y, double dx, double dy, int k) {
  auto billionths = [](double v) { return std::llround(v * 1e9); };
  return At(from, static_cast<double>(billionths(x) + k * billionths(dx)) / 1e9,
            static_cast<double>(billionths(y) + k * billionths(dy)) / 1e9);
}

// Triangles without area made from the tile's own vertices and the grid's corners: a vertex
// three times; a vertex twice with another; three points on a row edge and on a column edge of
// the grid; three points on a diagonal through cell corners; three points on a steeper line
// through a corner.
TwoDimStrArray TrianglesWithoutArea(const TwoDimStrArray& triangles, const ImageGrid& grid) {
  const std::vector<double>& xs = grid.columnEdges();
  const std::vector<double>& ys = grid.rowEdges();
  const double dx = xs[1] - xs[0], dy = ys[1] - ys[0];
  TwoDimStrArray out;
  auto add = [&out](const VertexColumn& a, const VertexColumn& b, const VertexColumn& c) {
    out.insert(out.end(), {a, b, c});
  };
  for (std::size_t t = 0, k = 0; 3 * t + 2 < triangles.size(); t += 97, ++k) {
    const VertexColumn& a = triangles[3 * t];
    const VertexColumn& b = triangles[3 * t + 1];
    const double ax = a[RowLon].Parse(), ay = a[RowLat].Parse();
    const double cx = xs[k % xs.size()], cy = ys[(k / 2) % ys.size()];
    add(a, a, a);
    add(a, b, a);
    add(At(a, ax, cy), At(a, ax + 3 * dx, cy), At(b, ax - dx, cy));
    add(At(a, cx, ay), At(a, cx, ay - 2 * dy), At(b, cx, ay + 5 * dy));
    add(OnLine(a, cx, cy, dx, dy, -1), OnLine(a, cx, cy, dx, dy, 1), OnLine(b, cx, cy, dx, dy, 3));
    add(OnLine(a, cx, cy, 0.1, 0.3, 1), OnLine(a, cx, cy, 0.1, 0.3, -2),
        OnLine(b, cx, cy, 0.1, 0.3, 3));
  }
  return out;
}

TEST(CellPreselection, ClippingOnlyAgainstTheCellsABoxMeetsChangesNothing) {
  if (test::ProgramOnPath("7za").empty()) GTEST_SKIP() << "7za is not installed";
  test::TempDir dir;
  test::ScopedChdir cwd(dir.path());
  const GridCase cases[] = {
      {"16 x 16 cells over the middle quarter", {"0.25", "0.75", "0.25", "0.75", "16", "16"}},
      {"7 x 5 Mercator cells reaching beyond the tile",
       {"-0.3", "0.6", "0.5", "1.4", "7", "5", Version10, ImageryMercator}},
      {"cells smaller than the triangles", {"0.4", "0.45", "0.4", "0.45", "12", "12"}},
      {"3 x 3 cells on the tile's own edges", {"0", "1", "0", "1", "3", "3"}},
      {"X-Plane 8 elevations, 4 x 6 cells", {"0.1", "0.9", "0.2", "0.8", "4", "6", Version8}},
  };
  for (const GridCase& c : cases) {
    const fs::path xplane =
        dir / (std::to_string(c.area.version) + "-" + std::to_string(&c - cases));
    const int version = c.area.version == Version8 ? 8 : 10;
    ASSERT_EQ(test::MakeSampleInstallation(
                  xplane,
                  {"--version", std::to_string(version), "--west", "-1", "--east", "1", "--south",
                   "0", "--north", "2", "--triangles", "6000", "--seed", "9", "--plain", "--text"}),
              0);
    test::SampleRun run;
    ASSERT_TRUE(run.SetUp(xplane, c.area)) << run.failure();
    // The tile +00+000, whatever other tiles the area touches.
    while (!run.gen.tiles.DSFFiles.at(static_cast<std::size_t>(run.gen.DSFIndex))
                .ends_with("+00+000.dsf")) {
      ++run.gen.DSFIndex;
    }
    ReadDSFTriangles(run.gen, run.ctx);  // reads the text beside the tile: no outside program
    SortTriangles(run.gen, run.ctx);
    const TwoDimStrArray& triangles = run.gen.tables.BadTris;
    ASSERT_FALSE(triangles.empty()) << c.what;

    const ImageGrid grid(run.gen.globals, IsMercator(run.gen.settings));
    const ElevationRule rule = ElevationRuleForVersion(run.gen.settings.cmboVersion);
    const TwoDimStrArray byBox =
        CutToImageGrid(triangles, grid, rule, CellPreselection::BoundingBox, {});
    const TwoDimStrArray everyCell =
        CutToImageGrid(triangles, grid, rule, CellPreselection::EveryCell, {});
    ASSERT_EQ(byBox.size(), everyCell.size()) << c.what;
    EXPECT_TRUE(byBox == everyCell) << c.what;
    EXPECT_GT(byBox.size(), triangles.size()) << c.what << ": the cells cut some triangles";
    EXPECT_LT(CellCandidates::ByBoundingBox(triangles, grid).PairCount(),
              CellCandidates::EveryCell(triangles.size() / 3, grid).PairCount())
        << c.what;
    ExpectPartsInTheirCellsAndClockwise(byBox, grid, c.what);

    TwoDimStrArray withFlat = triangles;
    const TwoDimStrArray flat = TrianglesWithoutArea(triangles, grid);
    const std::size_t before = std::min<std::size_t>(40, triangles.size() / 3);
    withFlat.insert(withFlat.begin() + static_cast<std::ptrdiff_t>(3 * before), flat.begin(), flat.end());
    EXPECT_TRUE(CutToImageGrid(withFlat, grid, rule, CellPreselection::BoundingBox, {}) == byBox)
        << c.what << ": triangles without area add nothing";
    EXPECT_TRUE(CutToImageGrid(withFlat, grid, rule, CellPreselection::EveryCell, {}) == byBox)
        << c.what << ": triangles without area add nothing in any cell";

    CorrectMultiImageTriangles(run.gen, run.ctx);
    EXPECT_TRUE(run.gen.tables.NewGoodTris == byBox) << c.what;
  }
}

}  // namespace
}  // namespace qlr
