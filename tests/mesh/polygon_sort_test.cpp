/*
 * Checks SortPolygonPoints. Points come out clockwise from a pivot, which is the easternmost
 * point, with the northernmost winning ties. Points in one direction from the pivot come nearest
 * first, and points at one place keep their input order. S and T are set to 0 while position,
 * elevation and normals are carried over. Empty input comes back as the same kind of empty,
 * whether it is a plain empty list or the empty-result marker.
 */
#include "mesh/polygon_sort.h"

#include <gtest/gtest.h>

#include "point_list_helpers.h"

namespace qlr {
namespace {

using test::ListOf;
using test::Places;
using test::Point;
using Places_t = std::vector<std::pair<double, double>>;

// Holds a named input and the longitude-latitude pairs expected in the output, compared through
// Places so that only place and order count.
struct SortCase {
  const char* what;
  PointList input;
  Places_t expected;
};

TEST(SortPolygonPoints, ClockwiseFromTheEasternmostThenNorthernmostPoint) {
  // In the unit square the pivot is (1, 1), and the sweep goes south to (1, 0), then west to (0,
  // 0), then north to (0, 1).
  const SortCase cases[] = {
      {"unit square given scrambled",
       ListOf({Point(0, 0), Point(1, 1), Point(0, 1), Point(1, 0)}),
       {{1, 1}, {1, 0}, {0, 0}, {0, 1}}},
      {"counterclockwise triangle comes out clockwise",
       ListOf({Point(0, 0), Point(1, 0), Point(0, 1)}),
       {{1, 0}, {0, 0}, {0, 1}}},
      {"two points share the largest longitude: the northern one leads",
       ListOf({Point(2, 0), Point(0, 0), Point(2, 1)}),
       {{2, 1}, {2, 0}, {0, 0}}},
      {"pentagon given clockwise from elsewhere",
       ListOf({Point(0, 1), Point(0, 1.8), Point(0.25, 2), Point(1.25, 2), Point(1, 1)}),
       {{1.25, 2}, {1, 1}, {0, 1}, {0, 1.8}, {0.25, 2}}},
      {"points straight south of the pivot come nearest first",
       ListOf({Point(2, -1), Point(0, 0), Point(2, 0), Point(2, 1)}),
       {{2, 1}, {2, 0}, {2, -1}, {0, 0}}},
      {"points straight west of the pivot come nearest first",
       ListOf({Point(0, 1), Point(1, 1), Point(2, 1), Point(2, 0)}),
       {{2, 1}, {2, 0}, {1, 1}, {0, 1}}},
      {"a single point", ListOf({Point(3, 4)}), {{3, 4}}},
  };
  for (const SortCase& c : cases) {
    const PointList sorted = SortPolygonPoints(c.input);
    EXPECT_EQ(Places(sorted), c.expected) << c.what;
  }
}

TEST(SortPolygonPoints, CarriesPositionElevationAndNormalsAndZeroesTexture) {
  const PointList sorted =
      SortPolygonPoints(ListOf({Point(0, 0, 10, 0.1, 0.2, 5, 6), Point(1, 0, 20, 0.3, 0.4, 7, 8)}));
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0], Point(1, 0, 20, 0.3, 0.4, 0, 0));
  EXPECT_EQ(sorted[1], Point(0, 0, 10, 0.1, 0.2, 0, 0));
}

TEST(SortPolygonPoints, PointsAtOnePlaceKeepTheirInputOrder) {
  // Two points at one place away from the pivot have the same direction and distance.
  const PointList sorted =
      SortPolygonPoints(ListOf({Point(0, 0, 1), Point(2, 0, 2), Point(0, 0, 3), Point(1, 1, 4)}));
  ASSERT_EQ(sorted.size(), 4u);
  // The pivot is (2, 0), elevation 2. Both (0, 0) points lie due west at the same distance, so
  // only input order puts elevation 1 before 3; (1, 1), to the north-west, comes after them.
  EXPECT_EQ(sorted[0][RowElev], 2);
  EXPECT_EQ(sorted[1][RowElev], 1);
  EXPECT_EQ(sorted[2][RowElev], 3);
  EXPECT_EQ(sorted[3][RowElev], 4);
}

// Three points share the pivot's place (2, 1), and the first of them in input order becomes the
// pivot.
TEST(SortPolygonPoints, PointsAtThePivotsPlaceFollowThePivotInInputOrder) {
  const PointList sorted = SortPolygonPoints(
      ListOf({Point(0, 0, 1), Point(2, 1, 2), Point(2, 0, 3), Point(2, 1, 4), Point(2, 1, 5)}));
  ASSERT_EQ(sorted.size(), 5u);
  EXPECT_EQ(sorted[0][RowElev], 2);  // the first of the tied easternmost points
  EXPECT_EQ(sorted[1][RowElev], 4);
  EXPECT_EQ(sorted[2][RowElev], 5);
  EXPECT_EQ(sorted[3][RowElev], 3);
  EXPECT_EQ(sorted[4][RowElev], 1);
}

TEST(SortPolygonPoints, EmptyListsStayAsTheyAre) {
  EXPECT_TRUE(SortPolygonPoints(PointList{}).empty());
  // A plain empty list must not come back carrying the empty-result mark, while a marked one keeps
  // both the mark and its single column.
  EXPECT_FALSE(SortPolygonPoints(PointList{}).IsEmptyResult());
  const PointList sortedEmpty = SortPolygonPoints(PointList::EmptyResult());
  EXPECT_TRUE(sortedEmpty.IsEmptyResult());
  EXPECT_EQ(sortedEmpty.ColumnCount(), 1u);
}

}  // namespace
}  // namespace qlr
