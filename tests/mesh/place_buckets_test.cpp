// The normal step's buckets: every column at a column's exact place is visited from that
// column's bucket, each once and in column order, whether the places lie within a tile (the
// buckets are ordered by their ranks) or across the globe (by a plain stable sort); markers
// take no part.

#include "mesh/place_buckets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "mesh/image_marker.h"

namespace qlr {
namespace {

struct SpreadCase {
  const char* name;
  double west, south, span;  // the places lie in this square
};

void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.name; }

class PlaceBucketsSpread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(PlaceBucketsSpread, AColumnsBucketHoldsEveryColumnAtItsPlaceOnceAndInOrder) {
  const SpreadCase& c = GetParam();
  std::mt19937 random(11);
  std::uniform_real_distribution<double> offset(0.0, c.span);
  // Places are drawn from a small pool, so that many columns share one.
  std::vector<std::pair<double, double>> pool;
  for (int i = 0; i < 300; ++i) pool.emplace_back(c.west + offset(random), c.south + offset(random));
  TwoDimStrArray table;
  for (int i = 0; i < 3000; ++i) {
    if (i % 500 == 0) table.push_back(ImageMarker(1 + i / 500, 1));
    const auto& [lon, lat] = pool[random() % pool.size()];
    VertexColumn column;
    column[RowLon] = TextCell::Number(lon);
    column[RowLat] = TextCell::Number(lat);
    table.push_back(column);
  }
  const PlaceBuckets places(table);
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (IsImageMarker(table[i])) continue;
    std::vector<std::size_t> visited, expected;
    places.ForEachAtPlaceOf(i, [&](std::size_t j) {
      visited.push_back(j);
      if (table[j][RowLon] == table[i][RowLon] && table[j][RowLat] == table[i][RowLat])
        expected.push_back(j);
    });
    ASSERT_TRUE(std::is_sorted(visited.begin(), visited.end())) << "column " << i;
    ASSERT_EQ(std::adjacent_find(visited.begin(), visited.end()), visited.end()) << "column " << i;
    std::vector<std::size_t> atPlace;
    for (std::size_t j = 0; j < table.size(); ++j) {
      if (!IsImageMarker(table[j]) && table[j][RowLon] == table[i][RowLon] &&
          table[j][RowLat] == table[i][RowLat])
        atPlace.push_back(j);
    }
    ASSERT_EQ(expected, atPlace) << "column " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceBucketsSpread,
                         ::testing::Values(SpreadCase{"WithinATile", -90.0, 33.0, 1.0},
                                           SpreadCase{"AcrossTheGlobe", -180.0, -90.0, 360.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
