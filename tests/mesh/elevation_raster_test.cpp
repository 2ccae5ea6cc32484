// Heights from the elevation raster: the three raster sizes and the wrong size, which vertices
// are sampled, bilinear sampling exactly as reading the four samples from the file gives it,
// Mercator rows, the tile's origin, samples held within the grid at and beyond the tile's
// edges, and how often the progress bar steps over each table.

#include "mesh/elevation_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/geo.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

using Heights = std::function<int(int row, int column)>;

// 100 x row + column: the bilinear height inside the grid is 100 x fy + fx.
int Ramp(int row, int column) { return 100 * row + column; }
// Negative heights too, within 16 bits for every size.
int Ripple(int row, int column) { return (row * 37 + column * 11) % 4000 - 2000; }

class ElevationRasterTest : public ::testing::Test {
 protected:
  ElevationRasterTest() {
    AddTile(10, 45);
    gen.settings.cmboImageryLatitude = ImageryLinear;
  }
  void AddTile(int west, int south) {
    DSFTileList& t = gen.tiles;
    t.DSFFiles.push_back((dir / ("tile" + std::to_string(t.size()) + ".dsf")).string());
    t.DSFWest.push_back(west);
    t.DSFEast.push_back(west + 1);
    t.DSFSouth.push_back(south);
    t.DSFNorth.push_back(south + 1);
  }
  std::string RasterPath() const {
    return gen.tiles.DSFFiles[static_cast<std::size_t>(gen.DSFIndex)] + ".txt.elevation.raw";
  }
  void WriteRaster(int n, const Heights& heights, std::size_t extraBytes = 0) {
    std::string bytes;
    bytes.reserve(2 * static_cast<std::size_t>(n) * static_cast<std::size_t>(n) + extraBytes);
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        const auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(heights(r, c)));
        bytes += static_cast<char>(word & 0xff);
        bytes += static_cast<char>(word >> 8);
      }
    }
    bytes.append(extraBytes, '\0');
    test::WriteFile(RasterPath(), bytes);
  }
  void Point(double lon, double lat, const std::string& elevation = "-32768.000000000") {
    VertexColumn v;
    v[RowLon] = TextCell::Number(lon);
    v[RowLat] = TextCell::Number(lat);
    v[RowElev] = TextCell(elevation);
    gen.tables.PlanePoints.push_back(v);
  }
  std::string Elevation(std::size_t i) const { return gen.tables.PlanePoints[i][RowElev].str(); }
  void Run() { SetElevationsFromSRTM(gen, ctx); }

  test::TempDir dir;
  Generation gen;
  RecordingRunContext ctx;
};

// The height as reading the four samples at their byte offsets in the file gives it, for a
// place whose samples all lie inside the grid.
double HeightByPositionedReads(const std::string& path, int n, double fx, double fy) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  EXPECT_NE(file, nullptr);
  const auto read = [&](long row, long column) {
    unsigned char b[2] = {0, 0};
    std::fseek(file, 2 * (row * n + column), SEEK_SET);
    EXPECT_EQ(std::fread(b, 1, 2, file), 2u);
    return static_cast<double>(static_cast<std::int16_t>(b[0] | b[1] << 8));
  };
  const auto col = static_cast<long>(std::floor(fx));
  const auto row = static_cast<long>(std::ceil(fy));
  const long row0 = row - 1 < 0 ? 0 : row - 1;
  const double a = read(row0, col), b = read(row0, col + 1), c = read(row, col),
               d = read(row, col + 1);
  std::fclose(file);
  const double cx = static_cast<double>(col), ry = static_cast<double>(row);
  return a * (cx + 1 - fx) * (ry - fy) + b * (fx - cx) * (ry - fy) + c * (cx + 1 - fx) * (fy - ry + 1) +
         d * (fx - cx) * (fy - ry + 1);
}

struct SizeCase {
  int n;
  const char* type;
  const char* points;
};

class RasterSizes : public ElevationRasterTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(RasterSizes, AreReportedAndSampledAsTheFileReadsGiveThem) {
  const SizeCase& k = GetParam();
  WriteRaster(k.n, Ripple);
  std::mt19937 random(static_cast<std::uint32_t>(k.n));
  std::uniform_real_distribution<double> inside(0.0, 1.0 - 2.0 / k.n);
  for (int i = 0; i < 300; ++i) Point(10 + inside(random), 45 + 1.0 / k.n + inside(random));
  Run();
  const std::string type = k.type;
  EXPECT_EQ(ctx.logEntries(),
            (std::vector<LogEntry>{{"Reading the raw (SRTM) elevation data", true},
                                   {"The SRTM file is type " + type + " (" + type + " arc second)",
                                    true},
                                   {"There are " + std::string(k.points) + " points in the SRTM file",
                                    true},
                                   {"Setting PlanePoints Elevation", true},
                                   {"Setting BadEdgeTris Elevation", true}}));
  for (std::size_t i = 0; i < gen.tables.PlanePoints.size(); ++i) {
    const VertexColumn& v = gen.tables.PlanePoints[i];
    const double fx = k.n * (v[RowLon].Parse() - 10), fy = k.n * (v[RowLat].Parse() - 45);
    ASSERT_EQ(Elevation(i), FormatNumber(HeightByPositionedReads(RasterPath(), k.n, fx, fy), 10, 9))
        << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RasterSizes,
                         ::testing::Values(SizeCase{256, "1", "65536"},
                                           SizeCase{1201, "3", "1442401"},
                                           SizeCase{3601, "1", "12967201"}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                           return "N" + std::to_string(info.param.n);
                         });

TEST_F(ElevationRasterTest, ARasterOfAnyOtherSizeIsReportedAndChangesNothing) {
  WriteRaster(256, Ramp, 1);  // 131073 bytes
  Point(10.5, 45.5);
  Run();
  EXPECT_EQ(ctx.logEntries(),
            (std::vector<LogEntry>{{"Reading the raw (SRTM) elevation data", true},
                                   {"The file " + RasterPath() +
                                        " does not appear to be a valid SRTM file: wrong file size.",
                                    true}}));
  EXPECT_EQ(Elevation(0), "-32768.000000000");
}

TEST_F(ElevationRasterTest, ATileWithoutVerticesOpensNoFile) {
  Run();  // there is no raster file
  EXPECT_EQ(ctx.logEntries(),
            (std::vector<LogEntry>{{"Reading the raw (SRTM) elevation data", true}}));
}

TEST_F(ElevationRasterTest, AMissingRasterEndsTheRun) {
  Point(10.5, 45.5);
  EXPECT_THROW(Run(), std::runtime_error);
}

struct ElevationCase {
  const char* name;
  const char* elevation;
  bool sampled;
};

class RasterElevations : public ElevationRasterTest,
                         public ::testing::WithParamInterface<ElevationCase> {};

TEST_P(RasterElevations, OnlyThoseAtMinus32768OrBelowAreSampled) {
  WriteRaster(256, Ramp);
  Point(10.5, 45.5, GetParam().elevation);
  Run();
  EXPECT_EQ(Elevation(0), GetParam().sampled ? "12928.000000000" : GetParam().elevation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasterElevations,
    ::testing::Values(ElevationCase{"Minus32768", "-32768", true},
                      ElevationCase{"WithinAMillionth", "-32767.9999999", true},
                      ElevationCase{"Below", "-40000.5", true},
                      ElevationCase{"AHundredThousandthAbove", "-32767.99999", false},
                      ElevationCase{"AnElevation", "150", false},
                      ElevationCase{"NegativeElevation", "-12.5", false}),
    [](const ::testing::TestParamInfo<ElevationCase>& info) {
      return std::string(info.param.name);
    });

// Places by their share of the tile east and north of its south-west corner, on the ramp
// raster of 256 x 256 samples.
struct PlaceCase {
  const char* name;
  double dx, dy;
  double height;
};

class RasterPlaces : public ElevationRasterTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(RasterPlaces, AreSampledWithinTheGrid) {
  WriteRaster(256, Ramp);
  Point(10 + GetParam().dx, 45 + GetParam().dy);
  Run();
  EXPECT_NEAR(gen.tables.PlanePoints[0][RowElev].Parse(), GetParam().height, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasterPlaces,
    ::testing::Values(
        PlaceCase{"OnASample", 0.5, 0.5, 100 * 128 + 128},
        PlaceCase{"BetweenSamples", 0.5005, 0.252, 100 * 64.512 + 128.128},
        PlaceCase{"SouthWestCorner", 0, 0, 0},
        // The grid ends at column and row 255: a sample beyond it is the last one.
        PlaceCase{"OnTheEastEdge", 1, 0.5, 100 * 128 + 255},
        PlaceCase{"OnTheNorthEdge", 0.5, 1, 100 * 255 + 128},
        PlaceCase{"OnTheNorthEastCorner", 1, 1, 100 * 255 + 255},
        PlaceCase{"BeyondTheNorthEast", 1.5, 1.25, 100 * 255 + 255},
        PlaceCase{"WestOfTheTile", -0.25, 0.5, 100 * 128},
        PlaceCase{"SouthOfTheTile", 0.5, -0.1, 128}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST_F(ElevationRasterTest, MercatorRowsRunEvenlyInMercatorUnits) {
  gen.settings.cmboImageryLatitude = ImageryMercator;
  WriteRaster(256, Ramp);
  Point(10.5, 45.5);
  Run();
  const double south = MercatorOfDegrees(45);
  const double fy = 256 * (MercatorOfDegrees(45.5) - south) / (MercatorOfDegrees(46) - south);
  EXPECT_LT(fy, 128);
  EXPECT_NEAR(gen.tables.PlanePoints[0][RowElev].Parse(), 100 * fy + 128, 1e-6);
}

TEST_F(ElevationRasterTest, TheSecondTileIsSampledFromItsOwnCorner) {
  AddTile(11, 45);
  gen.DSFIndex = 1;
  WriteRaster(256, Ramp);
  Point(11.25, 45.75);
  Run();
  EXPECT_EQ(Elevation(0), FormatNumber(100 * 192 + 64, 10, 9));
}

TEST_F(ElevationRasterTest, BorderTrianglesAreSampledTooAndProgressStepsAboutAHundredTimes) {
  WriteRaster(256, Ramp);
  for (int i = 0; i < 250; ++i) Point(10.5, 45.5, "150");
  TriangleColumns triangle;
  const double places[3][2] = {{10.5, 45.5}, {10.25, 45.5}, {10.5, 45.25}};
  for (std::size_t k = 0; k < 3; ++k) {
    triangle[k][RowLon] = TextCell::Number(places[k][0]);
    triangle[k][RowLat] = TextCell::Number(places[k][1]);
    triangle[k][RowElev] = TextCell(k == 1 ? "20.5" : "-32768.000000000");
  }
  gen.tables.BadEdgeTris.assign(3, triangle);
  Run();
  for (const TriangleColumns& t : gen.tables.BadEdgeTris) {
    EXPECT_EQ(t[0][RowElev].str(), "12928.000000000");
    EXPECT_EQ(t[1][RowElev].str(), "20.5");
    EXPECT_EQ(t[2][RowElev].str(), "6528.000000000");
  }
  int setups = 0;
  for (const RecordedEvent& e : ctx.events()) {
    if (e.kind == RecordedEvent::Kind::SetupProgress) {
      ++setups;
      EXPECT_EQ(e, (RecordedEvent{RecordedEvent::Kind::SetupProgress, "", false, 0, 99, 1}));
    }
  }
  EXPECT_EQ(setups, 2);
  // 250 vertices: a step every 2 (2.5 rounds to even); 3 triangles: every one.
  EXPECT_EQ(ctx.stepCount(), 125 + 3);
}

// The bar is set up once per table and steps about a hundred times over it: after vertex i
// when i + 1 is a multiple of n / 100, after triangle t when t + 1 is a multiple of
// (m - 1) / 100 (one less than the number of triangles), both rounded to the nearest whole
// number with halves to even, and at least 1.
struct ProgressCase {
  const char* name;
  int points, triangles;
  int pointSteps, triangleSteps;  // expected
};

class RasterProgress : public ElevationRasterTest,
                       public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(RasterProgress, StepsAboutAHundredTimesPerTable) {
  const ProgressCase& k = GetParam();
  WriteRaster(256, Ramp);
  for (int i = 0; i < k.points; ++i) Point(10.5, 45.5);
  TriangleColumns triangle;
  for (VertexColumn& v : triangle) {
    v[RowLon] = TextCell::Number(10.5);
    v[RowLat] = TextCell::Number(45.5);
    v[RowElev] = TextCell("-32768");
  }
  gen.tables.BadEdgeTris.assign(static_cast<std::size_t>(k.triangles), triangle);
  Run();
  std::vector<int> steps;  // per progress set-up
  for (const RecordedEvent& e : ctx.events()) {
    if (e.kind == RecordedEvent::Kind::SetupProgress) steps.push_back(0);
    if (e.kind == RecordedEvent::Kind::StepProgress) {
      ASSERT_FALSE(steps.empty());
      ++steps.back();
    }
  }
  EXPECT_EQ(steps, (std::vector<int>{k.pointSteps, k.triangleSteps}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasterProgress,
    ::testing::Values(
        ProgressCase{"OneOfEachStepsAfterEach", 1, 1, 1, 1},
        // 251 / 100 = 2.51 takes every third vertex; 250 / 100 = 2.5 every second triangle.
        ProgressCase{"TwoHundredFiftyOneOfEach", 251, 251, 83, 125},
        // 150 / 100 = 1.5 takes every second vertex; 149 / 100 = 1.49 every triangle.
        ProgressCase{"OneHundredFiftyOfEach", 150, 150, 75, 150},
        // 350 / 100 = 3.5 takes every fourth vertex; 349 / 100 = 3.49 every third triangle.
        ProgressCase{"ThreeHundredFiftyOfEach", 350, 350, 87, 116}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace qlr
