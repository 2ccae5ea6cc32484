// Cutting the triangles to the image grid: markers and blocks in grid order, the parts and their
// fans, the texts of the new points, linear and Mercator cells, progress, the dump, and that
// clipping only against the cells a triangle's box meets changes nothing.

#include "mesh/multi_image_cut.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "mesh/image_grid.h"
#include "mesh/image_marker.h"
#include "mesh/point_column.h"
#include "outside_part_checks.h"
#include "project/geo.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

struct V {
  double x, y, z = 100, nx = 0.1, nz = 0.2;
};

VertexColumn Column(const V& v) {
  VertexColumn c;
  c[RowLon] = TextCell::Number(v.x);
  c[RowLat] = TextCell::Number(v.y);
  c[RowElev] = TextCell(FormatNumber(v.z, 1, 1));  // "100.0": the cut writes it anew
  c[RowNormalX] = TextCell::Number(v.nx);
  c[RowNormalZ] = TextCell::Number(v.nz);
  return c;
}

// The places of a block's vertices, as texts.
using Places = std::vector<std::pair<std::string, std::string>>;
Places BlockPlaces(const TwoDimStrArray& table, int column, int row) {
  const ColumnRange block = FindImageBlock(table, column, row);
  Places places;
  for (std::size_t i = block.begin; i < block.end; ++i)
    places.emplace_back(table[i][RowLon].str(), table[i][RowLat].str());
  return places;
}
std::pair<std::string, std::string> P(double x, double y) {
  return {FormatNumber(x, 10, 9), FormatNumber(y, 10, 9)};
}

class MultiImageCut : public ::testing::Test {
 protected:
  // A grid of unit cells from (0, 0).
  void Grid(int columns, int rows) {
    RunGlobals& g = gen.globals;
    g.LonImages = columns;
    g.LatImages = rows;
    g.LonWest = 0;
    g.LatSouth = 0;
    g.ImageLonSpan = 1;
    g.ImageLatSpan = 1;
  }
  void Add(const V& a, const V& b, const V& c) {
    for (const V* v : {&a, &b, &c}) gen.tables.BadTris.push_back(Column(*v));
  }
  const TwoDimStrArray& Cut() {
    CorrectMultiImageTriangles(gen, ctx);
    return gen.tables.NewGoodTris;
  }

  test::TempDir dir;
  test::ScopedChdir cwd{dir.path()};
  Generation gen;
  RecordingRunContext ctx;
};

TEST_F(MultiImageCut, WithoutTrianglesNothingHappens) {
  Grid(2, 2);
  gen.flags.DebugOutput = true;
  EXPECT_TRUE(Cut().empty());
  EXPECT_TRUE(ctx.events().empty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(MultiImageCut, MarkersInGridOrderProgressAndDump) {
  Grid(2, 2);
  gen.DSFIndex = 4;
  gen.flags.DebugOutput = true;
  Add({0.2, 1.2}, {0.8, 1.2}, {0.5, 1.8});  // in cell (1, 2) only
  const TwoDimStrArray& out = Cut();
  std::vector<std::vector<std::string>> markers;
  for (const VertexColumn& c : out) {
    if (IsImageMarker(c))
      markers.push_back({c[0].str(), c[1].str(), c[2].str(), c[3].str(), c[6].str()});
  }
  EXPECT_EQ(markers, (std::vector<std::vector<std::string>>{{"Image", "1", "1", "", ""},
                                                            {"Image", "2", "1", "", ""},
                                                            {"Image", "1", "2", "", ""},
                                                            {"Image", "2", "2", "", ""}}));
  ASSERT_EQ(out.size(), 7u);
  EXPECT_TRUE(IsMarkerOf(out[2], 1, 2));
  EXPECT_EQ(FindImageBlock(out, 1, 2).begin, 3u);
  EXPECT_EQ(FindImageBlock(out, 1, 2).end, 6u);
  EXPECT_TRUE(FindImageBlock(out, 2, 1).empty());
  EXPECT_TRUE(FindImageBlock(out, 3, 1).empty());

  EXPECT_EQ(ctx.logEntries(),
            (std::vector<LogEntry>{{"Correcting multi-image triangles within DSF 5", true}}));
  ASSERT_EQ(ctx.events().size(), 6u);
  EXPECT_EQ(ctx.events()[1],
            (RecordedEvent{RecordedEvent::Kind::SetupProgress, "", false, 0, 4, 1}));
  EXPECT_EQ(ctx.stepCount(), 4);

  const std::vector<std::string> dump = test::ReadLines("dbg_newgoodtris5.txt");
  ASSERT_EQ(dump.size(), 7u);
  EXPECT_EQ(dump[0], "Image 1 1     ");
  EXPECT_EQ(
      dump[3],
      "0.800000000 1.200000000 100.000000000 0.100000000 0.200000000 0.000000000 0.000000000 ");
}

TEST_F(MultiImageCut, ATriangleInsideOneCellComesOutClockwiseFromItsEasternmostVertex) {
  Grid(2, 1);
  Add({0.2, 0.2, 10, 0.5, -0.5}, {0.8, 0.3, 20, 0.25, 0.75},
      {0.5, 0.8, 30, 0, 0});  // counterclockwise
  const TwoDimStrArray& out = Cut();
  const ColumnRange block = FindImageBlock(out, 1, 1);
  ASSERT_EQ(block.end - block.begin, 3u);
  const std::vector<std::vector<std::string>> expected = {
      {"0.800000000", "0.300000000", "20.000000000", "0.250000000", "0.750000000", "0.000000000",
       "0.000000000"},
      {"0.200000000", "0.200000000", "10.000000000", "0.500000000", "-0.500000000", "0.000000000",
       "0.000000000"},
      {"0.500000000", "0.800000000", "30.000000000", "0.000000000", "0.000000000", "0.000000000",
       "0.000000000"}};
  for (std::size_t v = 0; v < 3; ++v) {
    for (std::size_t r = 0; r < PatchVertexValues; ++r)
      EXPECT_EQ(out[block.begin + v][r].str(), expected[v][r]);
  }
  EXPECT_TRUE(FindImageBlock(out, 2, 1).empty());
}

TEST_F(MultiImageCut, ATriangleAcrossTwoCellsIsCutOnTheirBorder) {
  Grid(2, 1);
  Add({0.6, 0.5}, {1.5, 0.2}, {1.5, 0.8});  // one vertex in cell A, two in cell B
  const TwoDimStrArray& out = Cut();
  const std::string noValue = "-9999.000000000";
  const double lowY = 0.5 - 0.3 * 0.4 / 0.9, highY = 0.5 + 0.3 * 0.4 / 0.9;
  const Places a = BlockPlaces(out, 1, 1), b = BlockPlaces(out, 2, 1);
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 6u);
  // A: its vertex and the two crossing points, clockwise from the easternmost (then northernmost).
  EXPECT_EQ(a, (Places{P(1, highY), P(1, lowY), P(0.6, 0.5)}));
  // B: four points as a fan of two triangles from the easternmost, northernmost point.
  EXPECT_EQ(b,
            (Places{P(1.5, 0.8), P(1.5, 0.2), P(1, lowY), P(1.5, 0.8), P(1, lowY), P(1, highY)}));
  for (const auto& [block, crossings] :
       {std::pair{FindImageBlock(out, 1, 1), std::vector<std::size_t>{0, 1}},
        std::pair{FindImageBlock(out, 2, 1), std::vector<std::size_t>{2, 4, 5}}}) {
    for (std::size_t k : crossings) {
      EXPECT_EQ(out[block.begin + k][RowNormalX].str(), noValue);
      EXPECT_EQ(out[block.begin + k][RowNormalZ].str(), noValue);
      EXPECT_EQ(out[block.begin + k][RowElev].str(), "100.000000000");
    }
  }
}

TEST_F(MultiImageCut, ATriangleCoveringACellGivesTheCellsRectangle) {
  Grid(3, 3);
  gen.settings.cmboVersion = Version8;
  Add({-10, -10, 0}, {20, -10, 0}, {1.5, 30, 400});
  const TwoDimStrArray& out = Cut();
  EXPECT_EQ(BlockPlaces(out, 2, 2), (Places{P(2, 2), P(2, 1), P(1, 1), P(2, 2), P(1, 1), P(1, 2)}));
  const ColumnRange block = FindImageBlock(out, 2, 2);
  // The plane rises 10 m per degree north from 100 m at latitude 0.
  const std::vector<std::string> elevations = {"120.000000000", "110.000000000", "110.000000000",
                                               "120.000000000", "110.000000000", "120.000000000"};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(out[block.begin + k][RowElev].str(), elevations[k]) << k;
    EXPECT_EQ(out[block.begin + k][RowNormalX].str(), "-9999.000000000");
  }
}

TEST_F(MultiImageCut, TouchingACellAlongASideOrAtACornerLeavesNothingThere) {
  Grid(2, 2);
  Add({1, 0.2}, {1, 0.8}, {0.5, 0.5});  // along the west side of cell (2, 1)
  Add({1, 1}, {0.5, 0.6}, {0.7, 0.4});  // a vertex on the corner of four cells
  const TwoDimStrArray& out = Cut();
  EXPECT_EQ(BlockPlaces(out, 1, 1).size(), 6u);
  EXPECT_TRUE(FindImageBlock(out, 2, 1).empty());
  EXPECT_TRUE(FindImageBlock(out, 1, 2).empty());
  EXPECT_TRUE(FindImageBlock(out, 2, 2).empty());
}

TEST_F(MultiImageCut, AVertexOnACellCornerKeepsItsOwnValuesInEveryCell) {
  Grid(2, 2);
  Add({1, 1, 555, 0.3, 0.4}, {1.5, 0.5}, {0.5, 0.5});
  const TwoDimStrArray& out = Cut();
  for (int column : {1, 2}) {
    const ColumnRange block = FindImageBlock(out, column, 1);
    ASSERT_EQ(block.end - block.begin, 3u) << column;
    int corners = 0;
    for (std::size_t i = block.begin; i < block.end; ++i) {
      if (out[i][RowLon].str() != "1.000000000" || out[i][RowLat].str() != "1.000000000") continue;
      ++corners;
      EXPECT_EQ(out[i][RowElev].str(), "555.000000000");
      EXPECT_EQ(out[i][RowNormalX].str(), "0.300000000");
      EXPECT_EQ(out[i][RowNormalZ].str(), "0.400000000");
    }
    EXPECT_EQ(corners, 1) << column;
  }
}

TEST_F(MultiImageCut, ASevenPointPartIsAFanOfFiveTriangles) {
  Grid(1, 1);
  // Its edges cut off three corners of the cell; the fourth lies inside it.
  Add({0.5, -0.2}, {3, 3}, {-0.2, 0.5});
  const TwoDimStrArray& out = Cut();
  ASSERT_EQ(out.size(), 1u + 15u);
  for (std::size_t t = 1; t < out.size(); t += 3)
    EXPECT_EQ(out[t], out[1]) << "every triangle starts at point 0";
  EXPECT_EQ(out[1][RowLon].str(), "1.000000000");
  EXPECT_EQ(out[1][RowLat].str(), "1.000000000");
}

// Corners that lie within a billionth of a degree of each other, once written with nine
// decimals:
//   - a vertex on the cell's north side by its decimal value lies a rounding step inside the
//     cell, whose side is the sum 0.1 + 0.2; its edge crosses the side at a point written at
//     the vertex's place;
//   - a vertex a billionth below the side, far west of the part's easternmost corner, beside
//     the crossing of its edge: two directions from that corner that the sort's arc cosine
//     cannot tell apart;
//   - a vertex on the cell's north-east corner by its decimal values, a rounding step inside the
//     cell (0.1 + 0.2 on both sides): its edges cross the cell's sides a hair from it, and with
//     the far crossings the part's corners lie on the east and north sides, two of them on the
//     last edge back to the pivot, where the sort takes the nearest first. The part came out as
//     triangles along one line, and its ground was lost.
// Every triangle written turns clockwise and has three places, and together they cover the part
// of the triangle in the cell.
struct RoundingCase {
  const char* name;
  double west, lonSpan, south, latSpan;  // the one cell
  V a, b, c;
};

class MultiImageCutRounding : public MultiImageCut, public ::testing::WithParamInterface<RoundingCase> {};

double WrittenDoubleArea(const VertexColumn& a, const VertexColumn& b, const VertexColumn& c) {
  const double ax = a[RowLon].Parse(), ay = a[RowLat].Parse();
  return (b[RowLon].Parse() - ax) * (c[RowLat].Parse() - ay) - (c[RowLon].Parse() - ax) * (b[RowLat].Parse() - ay);
}

TEST_P(MultiImageCutRounding, WrittenTrianglesTurnClockwiseAndCoverThePart) {
  const RoundingCase& c = GetParam();
  Grid(1, 1);
  gen.globals.LonWest = c.west;
  gen.globals.ImageLonSpan = c.lonSpan;
  gen.globals.LatSouth = c.south;
  gen.globals.ImageLatSpan = c.latSpan;
  Add(c.a, c.b, c.c);
  const TwoDimStrArray& out = Cut();
  const ColumnRange block = FindImageBlock(out, 1, 1);
  ASSERT_GE(block.end - block.begin, 3u);
  double covered = 0;
  for (std::size_t i = block.begin; i + 2 < block.end; i += 3) {
    const VertexColumn &p = out[i], &q = out[i + 1], &r = out[i + 2];
    for (const auto& [u, w] : {std::pair{&p, &q}, std::pair{&q, &r}, std::pair{&p, &r}}) {
      EXPECT_FALSE((*u)[RowLon] == (*w)[RowLon] && (*u)[RowLat] == (*w)[RowLat])
          << "two corners at " << (*u)[RowLon].str() << " " << (*u)[RowLat].str();
    }
    const WrittenPlace wp = WrittenPlaceOf(p), wq = WrittenPlaceOf(q), wr = WrittenPlaceOf(r);
    EXPECT_LT(WrittenTurn(wp, wq, wr), 0) << "triangle " << (i - block.begin) / 3;
    covered -= WrittenDoubleArea(p, q, r) / 2;
  }
  const std::array<TriangleVertex, 3> v = {TriangleVertex{c.a.x, c.a.y, 0, 0, 0},
                                           TriangleVertex{c.b.x, c.b.y, 0, 0, 0},
                                           TriangleVertex{c.c.x, c.c.y, 0, 0, 0}};
  const AreaRect cell{c.west, c.west + c.lonSpan, c.south, c.south + c.latSpan};
  // The written corners move the area by a few billionths of the part's perimeter at most.
  EXPECT_NEAR(covered, test::AreaInsideRect(v, cell), 1e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MultiImageCutRounding,
    ::testing::Values(RoundingCase{"AVertexOnTheNorthSideByItsDecimalValue", 0, 1, 0.1, 0.2,
                                   {0, 0.3}, {0.2, 0.7}, {0.3, 0.15}},
                      RoundingCase{"AVertexABillionthBelowTheNorthSideFarWestOfThePivot", 0, 1, 0, 1,
                                   {0.414543219, 0.999999999}, {0.595261216, 1.482384391},
                                   {0.536276501, 0.517615609}},
                      RoundingCase{"AVertexOnTheNorthEastCornerByItsDecimalValues", 0.1, 0.2, 0.1, 0.2,
                                   {0.29, 0.301}, {0.3, 0.3}, {0.305, 0.29}}),
    [](const ::testing::TestParamInfo<RoundingCase>& info) { return std::string(info.param.name); });

TEST(ImageGridEdges, LinearAndMercatorEdgesMeetExactly) {
  RunGlobals g;
  g.LonImages = 3;
  g.LatImages = 4;
  g.LonWest = -89.7;
  g.ImageLonSpan = 0.1;
  g.LatSouth = 33.3;
  const double mercSouth = MercatorY(DegreesToRadians(33.3));
  g.ImageLatSpan = (MercatorY(DegreesToRadians(33.7)) - mercSouth) / 4;
  const ImageGrid grid(g, true);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) {
      const CellEdges e = ImageCellEdges(g, true, c, r);
      EXPECT_EQ(e.west, -89.7 + c * 0.1);
      EXPECT_EQ(e.south, RadiansToDegrees(InverseMercatorY(mercSouth + r * g.ImageLatSpan)));
      const CellEdges same = grid.Cell(c, r);
      EXPECT_TRUE(same.west == e.west && same.east == e.east && same.south == e.south &&
                  same.north == e.north);
      if (c + 1 < 3) {
        EXPECT_EQ(e.east, ImageCellEdges(g, true, c + 1, r).west);
      }
      if (r + 1 < 4) {
        EXPECT_EQ(e.north, ImageCellEdges(g, true, c, r + 1).south);
      }
    }
  }
  EXPECT_NEAR(grid.rowEdges().back(), 33.7, 1e-12);
  // Equal Mercator steps span fewer degrees further north; linear ones are even.
  EXPECT_LT(grid.rowEdges()[4] - grid.rowEdges()[3], grid.rowEdges()[1] - grid.rowEdges()[0]);
  g.ImageLatSpan = 0.1;
  EXPECT_EQ(ImageCellEdges(g, false, 1, 2).south, 33.3 + 2 * 0.1);
  EXPECT_EQ(ImageCellEdges(g, false, 1, 2).north, 33.3 + 3 * 0.1);
}

TEST_F(MultiImageCut, MercatorCellsCutAtTheirMercatorEdges) {
  Grid(1, 2);
  gen.globals.LatSouth = 40;
  gen.globals.ImageLatSpan =
      (MercatorY(DegreesToRadians(42)) - MercatorY(DegreesToRadians(40))) / 2;
  gen.settings.cmboImageryLatitude = ImageryMercator;
  const double border = RadiansToDegrees(
      InverseMercatorY(MercatorY(DegreesToRadians(40)) + gen.globals.ImageLatSpan));
  ASSERT_GT(border, 41.0);  // the Mercator middle lies north of the linear one
  Add({0.2, 40.5}, {0.8, 40.5}, {0.5, 41.5});
  const TwoDimStrArray& out = Cut();
  const Places north = BlockPlaces(out, 1, 2);
  ASSERT_EQ(north.size(), 3u);
  EXPECT_EQ(north[0].second, FormatNumber(border, 10, 9));
  EXPECT_EQ(north[1].second, FormatNumber(border, 10, 9));
  EXPECT_EQ(north[2], P(0.5, 41.5));
}

}  // namespace
}  // namespace qlr
