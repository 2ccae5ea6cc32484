#include "project/geo.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <thread>

#include "project/floating_point_mode.h"
#include "project/numbers.h"
#include "project/program_state.h"

namespace qlr {
namespace {

TEST(GeoTest, MetersPerDegreeAtKnownLatitudes) {
  const auto equator = MetersPerDegree(0);
  EXPECT_NEAR(equator.longitude, 111412.84 - 93.5 + 0.118, 1e-9);
  EXPECT_NEAR(equator.latitude, 111132.92 - 559.82 + 1.175 - 0.0023, 1e-9);
  // At 33.125 degrees the writers size a quarter-degree image at about 23330 by 27727 metres.
  const auto m = MetersPerDegree(33.125);
  EXPECT_NEAR(m.longitude * 0.25, 23330.295302622, 1e-6);
  EXPECT_NEAR(m.latitude * 0.25, 27726.665676882, 1e-6);
}

TEST(GeoTest, MercatorRoundTrip) {
  for (double degrees : {-80.0, -33.5, 0.0, 12.25, 47.875, 85.0}) {
    const double phi = DegreesToRadians(degrees);
    EXPECT_NEAR(RadiansToDegrees(InverseMercatorY(MercatorY(phi))), degrees, 1e-12);
  }
  EXPECT_EQ(MercatorY(0.0), 0.0);
  EXPECT_GT(MercatorY(DegreesToRadians(34)) - MercatorY(DegreesToRadians(33)),
            MercatorY(DegreesToRadians(1)) - MercatorY(DegreesToRadians(0)));
}

// The end of a run empties the run tables and DefLines, and only those: the tool paths, the
// overlay flag, the run globals and the tile list live on; the next import empties the point
// indexes and the next sort the water edges.
TEST(ProgramStateTest, ReleasingTheRunTablesEmptiesExactlyThoseTables) {
  Generation gen;
  ASSERT_EQ(gen.flags.PatchFlags, "1");  // the start-up state: no overlays
  ASSERT_TRUE(gen.paths.XPlanePath.empty());
  ASSERT_EQ(Epsilon, 1e-9);

  gen.paths.XPlanePath = "/xp";
  gen.flags.UseOverlays = true;
  gen.flags.PatchFlags = "2";
  gen.globals.LonImages = 3;
  gen.tiles.DSFFiles = {"+33-090.dsf"};
  TileTables& t = gen.tables;
  t.DSFLines.LoadText("I\n800\nDSF2TEXT\n");
  t.TerrainDefCount = 4;
  t.PointIndex = {7};
  t.BadEdgePointIndex = {7};
  t.PlanePoints.resize(3);
  t.BadEdgeTris.resize(1);
  t.BadTris.resize(3);
  t.WaterEdgeTris.resize(3);
  t.GoodEdgeTris.resize(1);
  t.NewGoodTris.resize(3);
  t.FinalGoodTris.resize(3);
  gen.DefLines = {"TERRAIN_DEF terrain/Test_1_1.ter"};

  gen.ReleaseRunTables();
  EXPECT_TRUE(t.DSFLines.empty());
  EXPECT_TRUE(t.PlanePoints.empty());
  EXPECT_TRUE(t.BadEdgeTris.empty());
  EXPECT_TRUE(t.BadTris.empty());
  EXPECT_TRUE(t.GoodEdgeTris.empty());
  EXPECT_TRUE(t.NewGoodTris.empty());
  EXPECT_TRUE(t.FinalGoodTris.empty());
  EXPECT_TRUE(gen.DefLines.empty());

  EXPECT_EQ(t.PointIndex, std::vector<std::int32_t>{7});
  EXPECT_EQ(t.BadEdgePointIndex, std::vector<std::int32_t>{7});
  EXPECT_EQ(t.WaterEdgeTris.size(), 3u);
  EXPECT_EQ(gen.paths.XPlanePath, "/xp");
  EXPECT_EQ(gen.flags.PatchFlags, "2");
  EXPECT_TRUE(gen.flags.UseOverlays);
  EXPECT_EQ(gen.globals.LonImages, 3);
  EXPECT_EQ(gen.tiles.DSFFiles, std::vector<std::string>{"+33-090.dsf"});
}

TEST(FloatingPointModeTest, DivisionByZeroGivesInfinityOnBothThreads) {
  SetFloatingPointMode();
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  volatile double zero = 0.0;
  EXPECT_TRUE(std::isinf(1.0 / zero));
  EXPECT_TRUE(std::isnan(zero / zero));
  double onWorker = 0.0;
  std::thread worker([&] {
    SetFloatingPointMode();
    onWorker = -1.0 / zero;
  });
  worker.join();
  EXPECT_EQ(onWorker, -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace qlr
