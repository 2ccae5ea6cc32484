// Texture coordinates and vertex normals of the final triangles: S and T within each cell
// (linear and Mercator, and cells without width or height), the run modes, the cells searched
// around a vertex (neighbouring cells, the diagonal cell, the tolerance), which columns receive
// a normal, the normals of flat and tilted ground, normals worked out by hand in the metric
// frame, the normal log, progress and the dump.

#include "mesh/st_coords_and_normals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "final_table_generator.h"
#include "mesh/image_grid.h"
#include "mesh/image_marker.h"
#include "mesh/triangle_normal.h"
#include "project/geo.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

constexpr double kWest = 10.0, kSouth = 45.0, kSpan = 0.01;
const std::string kNoNormal = "-9999.000000000";

struct V {
  double lon, lat, elev = 100;
  double nx = NoValue, nz = NoValue;
};

VertexColumn Column(const V& v) {
  VertexColumn c;
  c[RowLon] = TextCell::Number(v.lon);
  c[RowLat] = TextCell::Number(v.lat);
  c[RowElev] = TextCell::Number(v.elev);
  c[RowNormalX] = TextCell::Number(v.nx);
  c[RowNormalZ] = TextCell::Number(v.nz);
  c[RowS] = c[RowT] = TextCell::Number(0);
  return c;
}

class STCoordsAndNormals : public ::testing::Test {
 protected:
  void Grid(int columns, int rows, double span = kSpan, bool mercator = false) {
    test::UseImageGrid(gen, columns, rows, kWest, kSouth, span, mercator);
    gen.flags.RunMode = "xplane";
  }
  // Cells are counted from 0; markers must be added in grid order.
  void Marker(int column, int row) { table().push_back(ImageMarker(column + 1, row + 1)); }
  // A grid of one linear cell from (west, south), its marker added, for a run in `mode`.
  void OneCell(double west, double south, double span, const std::string& mode) {
    test::UseImageGrid(gen, 1, 1, west, south, span, false);
    gen.flags.RunMode = mode;
    Marker(0, 0);
  }
  void Triangle(const V& a, const V& b, const V& c) {
    for (const V* v : {&a, &b, &c}) table().push_back(Column(*v));
  }
  TwoDimStrArray& table() { return gen.tables.FinalGoodTris; }
  std::string Text(std::size_t column, VertexRow row) { return table()[column][row].str(); }
  void Run() { SetSTCoordsAndNormals(gen, ctx); }

  test::TempDir dir;
  test::ScopedChdir cwd{dir.path()};
  Generation gen;
  RecordingRunContext ctx;
};

TEST_F(STCoordsAndNormals, AnEmptyTableIsLeftAloneWithoutMessageProgressOrDump) {
  Grid(2, 2);
  gen.flags.DebugOutput = true;
  Run();
  EXPECT_TRUE(table().empty());
  EXPECT_TRUE(ctx.events().empty());
  EXPECT_TRUE(gen.NormalLog.empty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(STCoordsAndNormals, LogsProgressesOncePerCellAndDumpsTheTable) {
  Grid(3, 2);
  gen.DSFIndex = 2;
  gen.flags.DebugOutput = true;
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) Marker(c, r);
  }
  table().insert(table().begin() + 1,
                 {Column({10.002, 45.002, 7, 0.1, 0.2}), Column({10.004, 45.008, 8, 0.1, 0.2}),
                  Column({10.006, 45.004, 9, 0.1, 0.2})});
  Run();
  EXPECT_EQ(ctx.logEntries(), (std::vector<LogEntry>{
                                  {"Setting ST coordinates and vertex normals for DSF 3", true}}));
  ASSERT_GE(ctx.events().size(), 2u);
  EXPECT_EQ(ctx.events()[1],
            (RecordedEvent{RecordedEvent::Kind::SetupProgress, "", false, 1, 5, 1}));
  EXPECT_EQ(ctx.stepCount(), 6);
  const std::vector<std::string> dump = test::ReadLines("dbg_finalgoodtriswithSTnorms3.txt");
  ASSERT_EQ(dump.size(), 9u);
  EXPECT_EQ(dump[0], "Image 1 1     ");
  EXPECT_EQ(dump[2],
            "10.004000000 45.008000000 8.000000000 0.100000000 0.200000000 0.400000000 "
            "0.800000000 ");
  EXPECT_EQ(dump[8], "Image 3 2     ");
}

struct TextureCase {
  const char* name;
  double lon, lat;
  double s, t;  // expected
  double tolerance;
};

class TextureCoordinates : public STCoordsAndNormals,
                           public ::testing::WithParamInterface<TextureCase> {};

// The vertex goes into cell (2, 2) of a grid of cells a degree wide and high.
TEST_P(TextureCoordinates, RunAcrossTheCellAndStayWithinIt) {
  const TextureCase& k = GetParam();
  Grid(2, 2, 1.0);
  gen.flags.RunMode = "ac3d";
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) Marker(c, r);
  }
  Triangle({k.lon, k.lat}, {11.5, 46.9}, {11.9, 46.1});
  Run();
  EXPECT_NEAR(table()[4][RowS].Parse(), k.s, k.tolerance);
  EXPECT_NEAR(table()[4][RowT].Parse(), k.t, k.tolerance);
  EXPECT_EQ(Text(4, RowNormalX), kNoNormal);  // no normals in an AC3D run
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextureCoordinates,
    ::testing::Values(TextureCase{"WestAndSouthEdges", 11, 46, 0, 0, 0},
                      TextureCase{"EastAndNorthEdges", 12, 47, 1, 1, 0},
                      TextureCase{"ARoundingStepBeyondEastAndNorth", 12.000000001, 47.000000001,
                                  1, 1, 0},
                      TextureCase{"ARoundingStepBeyondWestAndSouth", 10.999999999, 45.999999999,
                                  0, 0, 0},
                      TextureCase{"Inside", 11.25, 46.75, 0.25, 0.75, 1e-12}),
    [](const ::testing::TestParamInfo<TextureCase>& info) { return std::string(info.param.name); });

// An area whose west and east edges (or south and north edges) are equal leaves its cells
// without width (or height). A vertex on such an edge gives 0 / 0, which is not a number and
// becomes 0; one beside the edge lies infinitely far across the cell and is held at 0 or 1.
struct FlatCellCase {
  const char* name;
  double lon, lat;
  const char* s;  // expected
  const char* t;
};

class CellsWithoutWidthOrHeight : public STCoordsAndNormals,
                                  public ::testing::WithParamInterface<FlatCellCase> {};

TEST_P(CellsWithoutWidthOrHeight, KeepTextureCoordinatesWithinTheImage) {
  const FlatCellCase& k = GetParam();
  OneCell(11, 46, 0, "ac3d");
  Triangle({k.lon, k.lat}, {11.5, 46.5}, {10.5, 45.5});
  Run();
  EXPECT_EQ(Text(1, RowS), k.s);
  EXPECT_EQ(Text(1, RowT), k.t);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellsWithoutWidthOrHeight,
    ::testing::Values(
        FlatCellCase{"OnBothEdges", 11, 46, "0.000000000", "0.000000000"},
        FlatCellCase{"OnTheWestEastEdgeNorthOfTheSouthNorthEdge", 11, 46.5, "0.000000000",
                     "1.000000000"},
        FlatCellCase{"EastOfTheWestEastEdgeOnTheSouthNorthEdge", 11.5, 46, "1.000000000",
                     "0.000000000"},
        FlatCellCase{"WestAndSouthOfBothEdges", 10.5, 45.5, "0.000000000", "0.000000000"}),
    [](const ::testing::TestParamInfo<FlatCellCase>& info) {
      return std::string(info.param.name);
    });

// Halfway in degrees between the Mercator edges of the second row.
TEST_F(STCoordsAndNormals, MercatorCellsKeepTLinearInDegrees) {
  Grid(2, 2, 1.0, true);
  gen.flags.RunMode = "ac3d";
  const CellEdges cell = ImageCellEdges(gen.globals, true, 1, 1);
  ASSERT_LT(cell.north, 47.0);  // the Mercator row is narrower in degrees
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) Marker(c, r);
  }
  Triangle({11.5, (cell.south + cell.north) / 2}, {11.5, cell.north}, {11.9, cell.south});
  Run();
  EXPECT_NEAR(table()[4][RowT].Parse(), 0.5, 1e-9);
  EXPECT_EQ(Text(5, RowT), "1.000000000");
  EXPECT_EQ(Text(6, RowT), "0.000000000");
}

struct ModeCase {
  const char* mode;
  bool computes;
};

class RunModes : public STCoordsAndNormals, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RunModes, OnlyXPlaneAndBatchRunsComputeNormals) {
  Grid(1, 1);
  gen.flags.RunMode = GetParam().mode;
  gen.flags.DebugOutput = true;
  Marker(0, 0);
  Triangle({10.005, 45.005}, {10.008, 45.002, 100, 0.25, 0.5}, {10.002, 45.002, 100, 0.125, 0.5});
  Run();
  EXPECT_EQ(Text(2, RowNormalX), "0.250000000");  // a normal it has is kept
  EXPECT_EQ(Text(3, RowNormalZ), "0.500000000");
  EXPECT_EQ(Text(1, RowS), "0.500000000");        // texture coordinates in every mode
  EXPECT_EQ(Text(2, RowT), "0.200000000");
  EXPECT_EQ(Text(1, RowNormalX) != kNoNormal, GetParam().computes);
  EXPECT_EQ(Text(1, RowNormalZ) != kNoNormal, GetParam().computes);
  EXPECT_EQ(!gen.NormalLog.empty(), GetParam().computes);
}

INSTANTIATE_TEST_SUITE_P(Modes, RunModes,
                         ::testing::Values(ModeCase{"xplane", true}, ModeCase{"batch", true},
                                           ModeCase{"ac3d", false}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                           return std::string(info.param.mode);
                         });

// Each listed cell holds one triangle with a vertex at the place; the first of them computes
// the normal. Its triangles come in the order the cells are searched (columns outer, rows
// inner), shown by their elevations (100 + 10 x the cell's place in the list).
struct SearchCase {
  const char* name;
  int columns, rows;
  double lon, lat;
  std::vector<std::pair<int, int>> cells;  // in grid order
  std::vector<int> collected;              // places in `cells`, in collection order
};

class CellsSearched : public STCoordsAndNormals,
                      public ::testing::WithParamInterface<SearchCase> {};

TEST_P(CellsSearched, AroundAVertex) {
  const SearchCase& k = GetParam();
  Grid(k.columns, k.rows);
  gen.flags.DebugOutput = true;
  std::size_t listed = 0;
  for (int r = 0; r < k.rows; ++r) {
    for (int c = 0; c < k.columns; ++c) {
      Marker(c, r);
      if (listed < k.cells.size() && k.cells[listed] == std::pair{c, r}) {
        const double elev = 100 + 10.0 * static_cast<double>(listed++);
        const double x = kWest + c * kSpan, y = kSouth + r * kSpan;
        Triangle({k.lon, k.lat, elev}, {x + 0.004, y + 0.006, elev, 0, 0},
                 {x + 0.006, y + 0.004, elev, 0, 0});
      }
    }
  }
  ASSERT_EQ(listed, k.cells.size());
  Run();
  std::string expected = "NumTris = " + std::to_string(k.collected.size()) + "\n";
  for (int place : k.collected) {
    const std::string elev = FormatNumber(100 + 10.0 * place, 10, 9);
    expected += FormatNumber(k.lon, 10, 9) + " " + FormatNumber(k.lat, 10, 9) + " " + elev + " " +
                kNoNormal + " " + kNoNormal + "\n";
  }
  const std::size_t from = gen.NormalLog.find("NumTris = ");
  ASSERT_NE(from, std::string::npos);
  std::string lines;  // the count and each triangle's first line
  std::size_t at = from;
  for (std::size_t n = 0; n < 1 + 3 * k.collected.size(); ++n) {
    const std::size_t end = gen.NormalLog.find('\n', at) + 1;
    if (n == 0 || (n - 1) % 3 == 0) lines += gen.NormalLog.substr(at, end - at);
    at = end;
  }
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(gen.NormalLog.find("Vertex = "), 0u);
  EXPECT_EQ(gen.NormalLog.find("Vertex = ", 1), std::string::npos);  // computed once
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellsSearched,
    ::testing::Values(
        SearchCase{"InsideACell", 2, 2, 10.005, 45.005, {{0, 0}}, {0}},
        SearchCase{"OnTheBorderOfTwoCellsOfARow", 2, 2, 10.01, 45.005, {{0, 0}, {1, 0}}, {0, 1}},
        SearchCase{"OnTheBorderOfTwoCellsOfAColumn", 2, 2, 10.005, 45.01, {{0, 0}, {0, 1}}, {0, 1}},
        SearchCase{"OnACornerTheDiagonalCellToo",
                   2, 2, 10.01, 45.01, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {0, 2, 1, 3}},
        SearchCase{"WithinTheToleranceOfABorder", 2, 1, 10.0100009, 45.005, {{0, 0}, {1, 0}},
                   {0, 1}},
        SearchCase{"JustBeyondTheToleranceOfABorder", 2, 1, 10.0100011, 45.005, {{0, 0}, {1, 0}},
                   {0}},
        SearchCase{"OnTheWestEdgeOfTheFirstColumn", 2, 1, 10.0, 45.005, {{0, 0}}, {0}},
        SearchCase{"OnTheNorthEdgeOfTheTopRow", 1, 2, 10.005, 45.02, {{0, 1}}, {0}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// Around a crossing point on the border of two cells: a triangle counts when one of its vertices
// lies within 1e-6 of the point; the normal goes to every column with the point's very texts,
// also one that had a normal, and to no other.
TEST_F(STCoordsAndNormals, TheTrianglesAroundACrossingPointAndTheColumnsThatReceiveItsNormal) {
  Grid(2, 1);
  gen.flags.DebugOutput = true;
  Marker(0, 0);
  Triangle({10.01, 45.005, 120}, {10.005, 45.004, 110, 0, 0},
           {10.006, 45.008, 130, 0, 0});                        // 1: the point computes
  Triangle({10.002, 45.002, 100, 0, 0}, {10.004, 45.004, 110, 0, 0},
           {10.003, 45.001, 105, 0, 0});                        // 4: far away
  Marker(1, 0);
  Triangle({10.015, 45.006, 140, 0, 0}, {10.015, 45.003, 125, 0, 0},
           {10.01, 45.005, 120, 0.3, 0.4});                     // 8: the same texts at 10
  Triangle({10.0100005, 45.005, 121, 0, 0}, {10.016, 45.002, 118, 0, 0},
           {10.012, 45.001, 111, 0, 0});                        // 11: within 1e-6
  Triangle({10.010002, 45.005, 120, 0, 0}, {10.017, 45.001, 150, 0, 0},
           {10.013, 45.001, 111, 0, 0});                        // 14: 2e-6 away
  Triangle({10.01, 45.005, 120, 0.3, 0.4}, {10.014, 45.009, 135, 0, 0},
           {10.016, 45.007, 140, 0, 0});                        // 17: the place in another form
  table()[17][RowLon] = TextCell("10.01");
  Run();

  EXPECT_EQ(gen.NormalLog.find("Vertex = "), 0u);
  EXPECT_EQ(gen.NormalLog.find("Vertex = ", 1), std::string::npos);
  EXPECT_NE(gen.NormalLog.find("NumTris = 4\n"), std::string::npos);
  EXPECT_EQ(gen.NormalLog.find("10.010002000"), std::string::npos);
  auto point = [&](std::size_t i) {
    return LocalMetricPoint(table()[i][RowLon].Parse(), table()[i][RowLat].Parse(),
                            table()[i][RowElev].Parse(), 10.01);
  };
  double x = 0, z = 0;
  for (std::size_t first : {1u, 8u, 11u, 17u}) {
    const Vector3 n = TriangleNormal(point(first), point(first + 1), point(first + 2));
    x += n.x / 4;
    z += n.z / 4;
  }
  EXPECT_NEAR(table()[1][RowNormalX].Parse(), x, 1e-9);
  EXPECT_NEAR(table()[1][RowNormalZ].Parse(), z, 1e-9);
  EXPECT_EQ(Text(10, RowNormalX), Text(1, RowNormalX));
  EXPECT_EQ(Text(10, RowNormalZ), Text(1, RowNormalZ));
  EXPECT_EQ(Text(11, RowNormalX), "0.000000000");
  EXPECT_EQ(Text(17, RowNormalX), "0.300000000");
  EXPECT_EQ(Text(17, RowNormalZ), "0.400000000");
}

// A plane through the local frame around the corner, y = east x X + north x (-Z): every
// triangle gives the same normal (-east, 1, north) / length.
struct GroundCase {
  const char* name;
  double east, north;  // rise in metres per metre
};

class Ground : public STCoordsAndNormals, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(Ground, TheNormalOfAPlane) {
  const GroundCase& k = GetParam();
  Grid(2, 2);
  const double c = 10.01, m = 45.01;
  auto on = [&](double lon, double lat) {
    const Vector3 p = LocalMetricPoint(lon, lat, 0, c);
    return V{lon, lat, 1000 + k.east * p.x - k.north * p.z, 0, 0};
  };
  const V corner = [&] { V v = on(c, m); v.nx = v.nz = NoValue; return v; }();
  Marker(0, 0);
  Triangle(corner, on(c, m - 0.004), on(c - 0.004, m - 0.003));
  Triangle(corner, on(c - 0.004, m - 0.003), on(c - 0.003, m));
  Marker(1, 0);
  Triangle(corner, on(c + 0.004, m - 0.002), on(c, m - 0.004));
  Marker(0, 1);
  Triangle(corner, on(c - 0.003, m), on(c - 0.001, m + 0.005));
  Marker(1, 1);
  Triangle(corner, on(c + 0.002, m + 0.004), on(c + 0.004, m - 0.002));
  Run();
  const double length = std::sqrt(1 + k.east * k.east + k.north * k.north);
  for (std::size_t i : {1u, 4u, 8u, 12u, 16u}) {
    EXPECT_NEAR(table()[i][RowNormalX].Parse(), -k.east / length, 2e-9) << i;
    EXPECT_NEAR(table()[i][RowNormalZ].Parse(), k.north / length, 2e-9) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Planes, Ground,
    ::testing::Values(GroundCase{"Flat", 0, 0}, GroundCase{"RisingToTheEast", 0.5, 0},
                      GroundCase{"RisingToTheNorth", 0, 0.25},
                      GroundCase{"FallingToTheSouthWest", 0.3, 0.2}),
    [](const ::testing::TestParamInfo<GroundCase>& info) { return std::string(info.param.name); });

// Normals worked out by hand, outside the program, so that the metric frame itself is pinned:
// x = (longitude - P0's longitude) x 111120 x cos(the vertex's own latitude in degrees) to the
// east, y = elevation, z = -latitude x 111120 to the south. One triangle in a cell of 0.01 degrees from (west,
// south): P0 (west + 0.005, south + 0.008) needs the normal; P1 (west + 0.008, south + 0.002)
// and P2 (west + 0.002, south + 0.002) have theirs. The working, in metres: P1 - P0, P2 - P0,
// c = (P2 - P0) x (P1 - P0) and |c|; the normal is c / |c|.
struct FrameCase {
  const char* name;
  double west, south;
  double h0, h1, h2;  // elevations of P0, P1, P2
  const char* x;      // expected normal X and Z
  const char* z;
};

class MetricFrame : public STCoordsAndNormals, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(MetricFrame, GivesTheNormalWorkedOutByHand) {
  const FrameCase& k = GetParam();
  OneCell(k.west, k.south, kSpan, "xplane");
  Triangle({k.west + 0.005, k.south + 0.008, k.h0}, {k.west + 0.008, k.south + 0.002, k.h1, 0, 0},
           {k.west + 0.002, k.south + 0.002, k.h2, 0, 0});
  Run();
  EXPECT_EQ(Text(1, RowNormalX), k.x);
  EXPECT_EQ(Text(1, RowNormalZ), k.z);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MetricFrame,
    ::testing::Values(
        // (235.713, -30, 666.720), (-235.713, 30, 666.720); c = (40003.2, 314309.0, 0),
        // |c| = 316844.4.
        FrameCase{"At45NorthAnd10East", 10, 45, 130, 100, 160, "0.126255016", "0.000000000"},
        // (276.537, 35, 666.720), (-276.537, -20, 666.720); c = (-36669.6, 368745.5, -4148.1),
        // |c| = 370587.6.
        FrameCase{"InTheSouthernHemisphere", 18.4, -33.95, 40, 75, 20, "-0.098949894",
                  "-0.011193186"},
        // (145.602, -20, 666.720), (-145.602, 50, 666.720); c = (46670.4, 194151.2, -4368.1),
        // |c| = 199729.6.
        FrameCase{"AtAHighLatitudeWestOfGreenwich", -21, 64.1, 300, 280, 350, "0.233667936",
                  "-0.021869836"}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// The same sloping ground, wherever it lies east or west, gets the same normal: the frame is
// measured from the vertex, not from the prime meridian, where the change of the cosine across
// a triangle times the whole longitude would shear the ground (at 89.7 W by several times the
// triangle's own width).
TEST_F(STCoordsAndNormals, TheNormalDoesNotDependOnTheLongitude) {
  std::vector<std::pair<double, double>> normals;
  for (double west : {0.5, 10.0, -89.7}) {
    table().clear();
    OneCell(west, 33, kSpan, "xplane");
    Triangle({west + 0.005, 33.008, 200}, {west + 0.008, 33.002, 100, 0, 0},
             {west + 0.002, 33.002, 130, 0, 0});
    Run();
    normals.emplace_back(table()[1][RowNormalX].Parse(), table()[1][RowNormalZ].Parse());
  }
  for (const auto& [x, z] : normals) {
    EXPECT_NEAR(x, normals[0].first, 2e-9);
    EXPECT_NEAR(z, normals[0].second, 2e-9);
  }
  EXPECT_GT(normals[0].second, 0.01) << "the ground rises to the north";
}

TEST_F(STCoordsAndNormals, TheNormalLogTracesEachComputation) {
  Grid(1, 1);
  gen.flags.DebugOutput = true;
  Marker(0, 0);
  Triangle({10.005, 45.005, 120}, {10.008, 45.002, 100, 0.25, 0.5}, {10.002, 45.002, 90, 0.125, 0.5});
  Run();
  const std::string expected =
      "Vertex = 10.005000000   45.005000000   120.000000000   -9999.000000000   -9999.000000000\n"
      "NumTris = 1\n"
      "10.005000000 45.005000000 120.000000000 -9999.000000000 -9999.000000000\n"
      "10.008000000 45.002000000 100.000000000 0.250000000 0.500000000\n"
      "10.002000000 45.002000000 90.000000000 0.125000000 0.500000000\n"
      "Norms =    X: " + Text(1, RowNormalX) + "    Z:" + Text(1, RowNormalZ) + "\n";
  EXPECT_EQ(gen.NormalLog, expected);
  EXPECT_NE(Text(1, RowNormalX), kNoNormal);
}

TEST_F(STCoordsAndNormals, OutsideDebugOutputModeTheNormalLogStaysEmpty) {
  Grid(1, 1);
  Marker(0, 0);
  Triangle({10.005, 45.005, 120}, {10.008, 45.002, 100}, {10.002, 45.002, 90});
  Run();
  EXPECT_NE(Text(2, RowNormalX), kNoNormal);
  EXPECT_TRUE(gen.NormalLog.empty());
  EXPECT_FALSE(fs::exists("dbg_finalgoodtriswithSTnorms1.txt"));
}

}  // namespace
}  // namespace qlr
