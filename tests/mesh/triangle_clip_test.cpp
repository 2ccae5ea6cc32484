/*
 * Tests ClipTriangleToRect against a fixed square with hand-worked triangles. Clip derives each
 * vertex's zone code from its coordinates and passes it to the clipper with the same rectangle.
 * ExpectPlaces compares the returned places one by one in order. A table of cases checks which
 * points each part holds and their order. Separate tests check the empty result's shape, plane
 * elevations, the normal rules of each part, the raster-aware elevation rule, and that the clipper
 * follows the zone codes it is given.
 */
#include "mesh/triangle_clip.h"

#include <gtest/gtest.h>

#include "mesh/zone_code.h"
#include "point_list_helpers.h"
#include "project/numbers.h"

namespace qlr {
namespace {

using test::Places;
using Places_t = std::vector<std::pair<double, double>>;

// The rectangle of every case: west 0, east 2, south 0, north 2.
constexpr double West = 0, East = 2, South = 0, North = 2;

// The zone codes come from PointZone with the same bounds given to the clipper, so codes and
// coordinates always agree here. The rule defaults to Plane, the rule most cases use.
PointList Clip(const TriangleVertex& v1, const TriangleVertex& v2, const TriangleVertex& v3,
               ClipPart part, ElevationRule rule = ElevationRule::Plane) {
  return ClipTriangleToRect(PointZone(v1.x, v1.y, West, East, South, North),
                            PointZone(v2.x, v2.y, West, East, South, North),
                            PointZone(v3.x, v3.y, West, East, South, North), part, v1, v2, v3, West,
                            East, South, North, rule);
}

// The points are matched by index, so a right set in the wrong order fails. The two ASSERTs stop
// the check before indexing when the result is empty or has the wrong count.
void ExpectPlaces(const PointList& list, const Places_t& expected, const char* what) {
  ASSERT_FALSE(list.IsEmptyResult()) << what;
  const Places_t places = Places(list);
  ASSERT_EQ(places.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(places[i].first, expected[i].first, 1e-12) << what << ", point " << i;
    EXPECT_NEAR(places[i].second, expected[i].second, 1e-12) << what << ", point " << i;
  }
}

// This builds the full point the clipper is expected to return, with the last two values zero, so
// one EXPECT_EQ checks place, elevation and both normals together.
MeshPoint NewPointWith(double x, double y, double z, double normalX, double normalZ) {
  return {x, y, z, normalX, normalZ, 0, 0};
}

// An empty inside or outside list means the empty result is expected for that part, not a list of
// zero points.
struct ClipCase {
  const char* what;
  TriangleVertex v1, v2, v3;
  Places_t inside;   // expected Inside part; empty for the empty result
  Places_t outside;  // expected Outside part; empty for the empty result
};

// One vertex inside, two beyond the east side, no corner in the triangle.
const TriangleVertex InV{1, 1, 100, 0.1, 0.2};
// The edges from InV cross the east side x = 2 halfway along. Towards EastLow the crossing is (2,
// 0.75) at elevation (100 + 200) / 2 = 150. Towards EastHigh it is (2, 1.25) at (100 + 300) / 2 =
// 200.
const TriangleVertex EastLow{3, 0.5, 200, 0.3, 0.4};
const TriangleVertex EastHigh{3, 1.5, 300, 0.5, 0.6};

// Each case gives both parts. The inside part runs clockwise from its easternmost point. The
// outside part lists the outside vertices first, then the crossings and corners.
TEST(ClipTriangleToRect, PointsAndTheirOrderForBothParts) {
  const ClipCase cases[] = {
      {"wholly inside: its vertices clockwise from the easternmost; nothing outside",
       {0.5, 0.5, 10, 0, 0},
       {1.5, 0.5, 20, 0, 0},
       {1, 1.5, 30, 0, 0},
       {{1.5, 0.5}, {0.5, 0.5}, {1, 1.5}},
       {}},
      {"one vertex inside: inside vertex and two crossings; outside vertices then crossings",
       InV,
       EastLow,
       EastHigh,
       {{2, 1.25}, {2, 0.75}, {1, 1}},
       {{3, 0.5}, {3, 1.5}, {2, 0.75}, {2, 1.25}}},
      {"a corner strictly inside the triangle belongs to both parts",
       {1, 1, 100, 0, 0},
       {5, 1, 500, 0, 0},
       {1, 5, 900, 0, 0},
       {{2, 2}, {2, 1}, {1, 1}, {1, 2}},
       {{5, 1}, {1, 5}, {2, 1}, {1, 2}, {2, 2}}},
      {"a vertex on a corner: the corner is dropped as its duplicate",
       {2, 2, 100, 0, 0},
       {1, 1, 50, 0, 0},
       {3, 1, 80, 0, 0},
       {{2, 2}, {2, 1}, {1, 1}},
       {{2, 2}, {3, 1}, {2, 1}}},
      {"touching a corner from outside: vertex and corner are two points, too few",
       {2, 2, 100, 0, 0},
       {3, 2.5, 0, 0, 0},
       {2.5, 3, 0, 0, 0},
       {},
       {{2, 2}, {3, 2.5}, {2.5, 3}}},
      {"an edge along the east side from corner to corner: two points remain inside",
       {2, 0, 10, 0, 0},
       {2, 2, 20, 0, 0},
       {3, 1, 30, 0, 0},
       {{2, 2}, {2, 0}},
       {{2, 0}, {2, 2}, {3, 1}}},
      {"covering the whole rectangle: its corners north-east, south-east, south-west, north-west",
       {-5, -5, 0, 0, 0},
       {10, -5, 0, 0, 0},
       {-5, 10, 0, 0, 0},
       {{2, 2}, {2, 0}, {0, 0}, {0, 2}},
       {{-5, -5}, {10, -5}, {-5, 10}, {0, 0}, {0, 2}, {2, 0}, {2, 2}}},
      {"two vertices beyond two sides, their edge through the rectangle",
       {1, 1, 0, 0, 0},
       {-1, 1, 0, 0, 0},
       {1.5, 3, 0, 0, 0},
       {{1.25, 2}, {1, 1}, {0, 1}, {0, 1.8}, {0.25, 2}},
       {{-1, 1}, {1.5, 3}, {0, 1}, {1.25, 2}, {0, 1.8}, {0.25, 2}}},
      // The crossings are collected from the vertex in the rectangle outwards: with vertex 3
      // inside the edges go 3-1, 3-2, 1-2, each against west, east, south, north.
      {"vertex 3 inside: edges 3-1, 3-2, then 1-2",
       {-1, 1.5, 0, 0, 0},
       {3, 1.5, 0, 0, 0},
       {1, 0.5, 0, 0, 0},
       {{2, 1.5}, {2, 1}, {1, 0.5}, {0, 1}, {0, 1.5}},
       {{-1, 1.5}, {3, 1.5}, {0, 1}, {2, 1}, {0, 1.5}, {2, 1.5}}},
      {"vertex 2 inside: edges 2-1, 2-3, then 1-3",
       {-1, 1.5, 0, 0, 0},
       {1, 0.5, 0, 0, 0},
       {3, 1.5, 0, 0, 0},
       {{2, 1.5}, {2, 1}, {1, 0.5}, {0, 1}, {0, 1.5}},
       {{-1, 1.5}, {3, 1.5}, {0, 1}, {2, 1}, {0, 1.5}, {2, 1.5}}},
      {"vertices 2 and 3 inside: edges 2-3, 2-1, 3-1",
       {-1, 1, 0, 0, 0},
       {1, 0.5, 0, 0, 0},
       {1, 1.5, 0, 0, 0},
       {{1, 1.5}, {1, 0.5}, {0, 0.75}, {0, 1.25}},
       {{-1, 1}, {0, 0.75}, {0, 1.25}}},
      {"far away: nothing inside; the three vertices outside",
       {5, 5, 0, 0, 0},
       {6, 5, 0, 0, 0},
       {5, 6, 0, 0, 0},
       {},
       {{5, 5}, {6, 5}, {5, 6}}},
  };
  // Every case is clipped twice, once for each part, from the same three vertices.
  for (const ClipCase& c : cases) {
    const PointList inside = Clip(c.v1, c.v2, c.v3, ClipPart::Inside);
    if (c.inside.empty()) {
      EXPECT_TRUE(inside.IsEmptyResult()) << c.what;
      // An empty inside result still reports one column.
      EXPECT_EQ(inside.ColumnCount(), 1u) << c.what;
    } else {
      ExpectPlaces(inside, c.inside, c.what);
    }
    const PointList outside = Clip(c.v1, c.v2, c.v3, ClipPart::Outside);
    if (c.outside.empty()) {
      EXPECT_TRUE(outside.IsEmptyResult()) << c.what << ", outside";
    } else {
      ExpectPlaces(outside, c.outside, c.what);
    }
  }
}

// A triangle wholly inside the rectangle leaves no outside part. The result holds no points but
// still reports one column.
TEST(ClipTriangleToRect, EmptyResultIsOneColumnAndNoPoint) {
  const PointList none =
      Clip({0.5, 0.5, 0, 0, 0}, {1.5, 0.5, 0, 0, 0}, {1, 1.5, 0, 0, 0}, ClipPart::Outside);
  EXPECT_TRUE(none.IsEmptyResult());
  EXPECT_EQ(none.size(), 0u);
  EXPECT_EQ(none.ColumnCount(), 1u);
}

// The triangle's edge lies along the east side, so only the two corners (2, 0) and (2, 2) stay
// inside. That is fewer than three points, yet it is not the empty result, and its column count
// matches its two points.
TEST(ClipTriangleToRect, TwoPointsLeftAfterDuplicatesAreNotTheEmptyResult) {
  const PointList two =
      Clip({2, 0, 10, 0, 0}, {2, 2, 20, 0, 0}, {3, 1, 30, 0, 0}, ClipPart::Inside);
  EXPECT_FALSE(two.IsEmptyResult());
  EXPECT_EQ(two.size(), 2u);
  EXPECT_EQ(two.ColumnCount(), 2u);
}

// In the inside part, points made by the clip get the plane elevation and NoValue for both
// normals. Only the vertex (1, 1) keeps its own normals.
TEST(ClipTriangleToRect, InsidePartNewPointsGetElevationsAndNoNormal) {
  const PointList inside = Clip(InV, EastLow, EastHigh, ClipPart::Inside);
  ASSERT_EQ(inside.size(), 3u);
  EXPECT_EQ(inside[0], NewPointWith(2, 1.25, 200, NoValue, NoValue));
  EXPECT_EQ(inside[1], NewPointWith(2, 0.75, 150, NoValue, NoValue));
  EXPECT_EQ(inside[2], NewPointWith(1, 1, 100, 0.1, 0.2));
}

// In the outside part, new points copy the normals of the first point. Here that point is the
// vertex EastLow, with normals 0.3 and 0.4.
TEST(ClipTriangleToRect, OutsidePartNewPointsTakeTheFirstPointsNormal) {
  const PointList outside = Clip(InV, EastLow, EastHigh, ClipPart::Outside);
  ASSERT_EQ(outside.size(), 4u);
  EXPECT_EQ(outside[0], NewPointWith(3, 0.5, 200, 0.3, 0.4));
  EXPECT_EQ(outside[1], NewPointWith(3, 1.5, 300, 0.5, 0.6));
  EXPECT_EQ(outside[2], NewPointWith(2, 0.75, 150, 0.3, 0.4));
  EXPECT_EQ(outside[3], NewPointWith(2, 1.25, 200, 0.3, 0.4));
}

// The first point has NoValue normals, so both crossings copy NoValue. Vertices still keep their
// own normals.
TEST(ClipTriangleToRect, OutsidePartKeepsAMissingNormalOnlyWhereTheFirstPointHasNone) {
  const TriangleVertex noNormal{3, 0.5, 200, NoValue, NoValue};
  const PointList outside = Clip(InV, noNormal, EastHigh, ClipPart::Outside);
  ASSERT_EQ(outside.size(), 4u);
  EXPECT_EQ(outside[1][RowNormalX], 0.5);  // the second vertex keeps its own
  EXPECT_EQ(outside[2][RowNormalX], NoValue);
  EXPECT_EQ(outside[3][RowNormalZ], NoValue);
}

// By that plane, the corner (2, 2) gets 100 + 100 + 200 = 400 and (1, 2) gets 100 + 0 + 200 = 300.
// Both are new points, so they have no normal.
TEST(ClipTriangleToRect, CornerTakesThePlaneElevationAndVerticesKeepTheirOwn) {
  const TriangleVertex v1{1, 1, 100, 0.1, 0.2}, v2{5, 1, 500, 0, 0}, v3{1, 5, 900, 0, 0};
  // The plane z = 100 + 100 (x - 1) + 200 (y - 1).
  const PointList inside = Clip(v1, v2, v3, ClipPart::Inside);
  ASSERT_EQ(inside.size(), 4u);
  EXPECT_EQ(inside[0], NewPointWith(2, 2, 400, NoValue, NoValue));
  EXPECT_EQ(inside[1], NewPointWith(2, 1, 200, NoValue, NoValue));
  EXPECT_EQ(inside[2], NewPointWith(1, 1, 100, 0.1, 0.2));
  EXPECT_EQ(inside[3], NewPointWith(1, 2, 300, NoValue, NoValue));
}

// Under RasterAware, a point whose plane elevation would depend on vertex 3 gets the raster marker
// instead of a computed value. The crossing (2, 1) lies between vertices 1 and 2, so it is
// interpolated to 200.
TEST(ClipTriangleToRect, RasterAwareRuleKeepsTheRasterMarkerOffTheKnownEdge) {
  // Vertex 3 takes its elevation from the raster; only points on edge 1-2 can be measured.
  const TriangleVertex v1{1, 1, 100, 0, 0}, v2{5, 1, 500, 0, 0},
      v3{1, 5, ElevationFromRaster, 0, 0};
  const PointList inside = Clip(v1, v2, v3, ClipPart::Inside, ElevationRule::RasterAware);
  ASSERT_EQ(inside.size(), 4u);
  EXPECT_EQ(inside[0][RowElev], ElevationFromRaster);  // corner (2, 2)
  EXPECT_EQ(inside[1][RowElev], 200);                  // (2, 1) on edge 1-2
  EXPECT_EQ(inside[2][RowElev], 100);                  // vertex 1
  EXPECT_EQ(inside[3][RowElev], ElevationFromRaster);  // (1, 2) on edge 1-3
}

// In both parts, the vertex on the corner comes first. It is kept with its own elevation and
// normals instead of a generated corner point.
TEST(ClipTriangleToRect, VertexOnACornerKeepsItsElevationAndNormalInBothParts) {
  const TriangleVertex onCorner{2, 2, 123, 0.7, 0.8};
  for (ClipPart part : {ClipPart::Inside, ClipPart::Outside}) {
    const PointList list = Clip(onCorner, {1, 1, 50, 0, 0}, {3, 1, 80, 0, 0}, part);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], NewPointWith(2, 2, 123, 0.7, 0.8));
  }
}

// The clipper is handed codes that disagree with the coordinates. The empty outside result shows
// it follows the codes and does not recompute them from x and y.
TEST(ClipTriangleToRect, TheZoneCodesAreTrustedAsGiven) {
  // Codes that call every vertex strictly inside, for a triangle far outside: no vertex and no
  // crossing is collected for the outside part.
  const TriangleVertex v1{5, 5, 0, 0, 0}, v2{6, 5, 0, 0, 0}, v3{5, 6, 0, 0, 0};
  EXPECT_TRUE(ClipTriangleToRect(22, 22, 22, ClipPart::Outside, v1, v2, v3, West, East, South,
                                 North, ElevationRule::Plane)
                  .IsEmptyResult());
}

}  // namespace
}  // namespace qlr
