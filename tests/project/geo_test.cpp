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

TEST(ProgramStateTest, StartsEmptyWithPatchFlagsOne) {
  Generation gen;
  EXPECT_TRUE(gen.paths.XPlanePath.empty());
  EXPECT_TRUE(gen.paths.DSFToolPath.empty());
  EXPECT_TRUE(gen.paths.SevenZipPath.empty());
  EXPECT_EQ(gen.flags.PatchFlags, "1");
  EXPECT_FALSE(gen.flags.UseOverlays);
  EXPECT_FALSE(gen.flags.CancelRequested);
  EXPECT_TRUE(gen.tables.PlanePoints.empty());
  EXPECT_TRUE(gen.DefLines.empty());
  EXPECT_EQ(Epsilon, 1e-9);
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
