/*
 * Tests the tile naming helpers. FloorToTen rounds down to a multiple of ten. FormatLongitude
 * writes a sign and at least three digits, and FormatLatitude a sign and at least two. A tile is
 * named by the latitude and then the longitude of its south-western whole-degree corner, and its
 * folder by the same corner floored to tens.
 */
#include "project/dsf_tile_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace qlr {
namespace {

// Negative values move away from zero: -1 gives -10, not 0. 9.9 gives 0.
TEST(DSFTileNamesTest, FloorToTenRoundsTowardsMinusInfinity) {
  const std::vector<std::pair<double, double>> cases = {
      {33, 30},   {30, 30},   {0, 0},     {9.9, 0},     {-1, -10},
      {-10, -10}, {-11, -20}, {-89, -90}, {-100, -100}, {179, 170}};
  for (const auto& [x, expected] : cases) EXPECT_EQ(FloorToTen(x), expected) << x;
}

TEST(DSFTileNamesTest, FormatsSignedDegrees) {
  struct Case {
    double x;
    const char* longitude;
    const char* latitude;
  };
  // -0.0 is written with a plus sign. The digit counts are minimums, so -100 as a latitude stays
  // "-100".
  const std::vector<Case> cases = {
      {179, "+179", "+179"},  {100, "+100", "+100"}, {99, "+099", "+99"},   {10, "+010", "+10"},
      {9, "+009", "+09"},     {0, "+000", "+00"},    {-0.0, "+000", "+00"}, {-1, "-001", "-01"},
      {-9, "-009", "-09"},    {-10, "-010", "-10"},  {-99, "-099", "-99"},  {-100, "-100", "-100"},
      {-180, "-180", "-180"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatLongitude(c.x), c.longitude) << c.x;
    EXPECT_EQ(FormatLatitude(c.x), c.latitude) << c.x;
  }
}

TEST(DSFTileNamesTest, NamesTilesAndFoldersByTheirSouthWesternCorner) {
  struct Case {
    double lon;
    double lat;
    const char* name;
    const char* folder;
  };
  // -88.6, 33.2 rounds down to -89, 33 and is named "+33-089". -101, -1 lies in folder -10-110.
  const std::vector<Case> cases = {
      {-89, 33, "+33-089", "+30-090"},     {5, -5, "-05+005", "-10+000"},
      {0, 0, "+00+000", "+00+000"},        {-100, -10, "-10-100", "-10-100"},
      {-101, -1, "-01-101", "-10-110"},    {-88.6, 33.2, "+33-089", "+30-090"},
      {179.5, 89.5, "+89+179", "+80+170"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TileName(c.lon, c.lat), c.name) << c.lon << "," << c.lat;
    EXPECT_EQ(TileFolderName(c.lon, c.lat), c.folder) << c.lon << "," << c.lat;
  }
}

}  // namespace
}  // namespace qlr
