// Random triangles against a rectangle, checked against an independent clipper written here
// (Sutherland-Hodgman against half-planes):
//  - the inside part, read in the order the clip gives it, is a convex polygon turning
//    clockwise from its easternmost point, whose area equals the independent clip's;
//  - that area plus the area of the triangle outside the rectangle (clipped independently as
//    four pieces: west of it, east of it, south and north of it between its sides) equals the
//    triangle's area;
//  - the outside part holds exactly the corners of the region outside the rectangle: the
//    triangle's vertices outside it and the outside pieces' vertices on the rectangle's boundary;
//  - new points carry the triangle's plane elevation, vertices their own, and the normals
//    follow the rules of each part.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "mesh/triangle_clip.h"
#include "mesh/zone_code.h"
#include "project/numbers.h"

namespace qlr {
namespace {

constexpr double West = 0, East = 2, South = 0, North = 1.5;
constexpr double PlaceTolerance = 1e-9;
constexpr double AreaTolerance = 1e-9;

struct P2 {
  double x, y;
};
using Polygon = std::vector<P2>;

// Keeps the part of the polygon where a x + b y + c >= 0.
Polygon ClipHalfPlane(const Polygon& poly, double a, double b, double c) {
  Polygon out;
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    const P2& prev = poly[(i + n - 1) % n];
    const P2& cur = poly[i];
    const double fp = a * prev.x + b * prev.y + c;
    const double fc = a * cur.x + b * cur.y + c;
    const auto cut = [&] {
      const double t = fp / (fp - fc);
      return P2{prev.x + t * (cur.x - prev.x), prev.y + t * (cur.y - prev.y)};
    };
    if (fc >= 0) {
      if (fp < 0) out.push_back(cut());
      out.push_back(cur);
    } else if (fp >= 0) {
      out.push_back(cut());
    }
  }
  return out;
}

double SignedArea(const Polygon& poly) {
  double twice = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const P2& p = poly[i];
    const P2& q = poly[(i + 1) % poly.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2;
}

Polygon Between(const Polygon& poly) {
  return ClipHalfPlane(ClipHalfPlane(poly, 1, 0, -West), -1, 0, East);
}

Polygon InsidePiece(const Polygon& tri) {
  return ClipHalfPlane(ClipHalfPlane(Between(tri), 0, 1, -South), 0, -1, North);
}

std::vector<Polygon> OutsidePieces(const Polygon& tri) {
  return {ClipHalfPlane(tri, -1, 0, West), ClipHalfPlane(tri, 1, 0, -East),
          ClipHalfPlane(Between(tri), 0, -1, South), ClipHalfPlane(Between(tri), 0, 1, -North)};
}

bool Near(const P2& a, const P2& b) {
  return std::fabs(a.x - b.x) <= PlaceTolerance && std::fabs(a.y - b.y) <= PlaceTolerance;
}

void AddUnique(Polygon& set, const P2& p) {
  if (std::none_of(set.begin(), set.end(), [&](const P2& q) { return Near(p, q); })) {
    set.push_back(p);
  }
}

bool OnRectBoundary(const P2& p) {
  const bool onVerticalSide =
      (std::fabs(p.x - West) <= PlaceTolerance || std::fabs(p.x - East) <= PlaceTolerance) &&
      p.y >= South - PlaceTolerance && p.y <= North + PlaceTolerance;
  const bool onHorizontalSide =
      (std::fabs(p.y - South) <= PlaceTolerance || std::fabs(p.y - North) <= PlaceTolerance) &&
      p.x >= West - PlaceTolerance && p.x <= East + PlaceTolerance;
  return onVerticalSide || onHorizontalSide;
}

Polygon PlacesOf(const PointList& list) {
  Polygon places;
  for (const MeshPoint& p : list) places.push_back({p[RowLon], p[RowLat]});
  return places;
}

// Both hold the same places, each matched within the tolerance.
::testing::AssertionResult SamePlaceSets(const Polygon& actual, const Polygon& expected) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << actual.size() << " points, expected " << expected.size();
  }
  for (const P2& p : actual) {
    if (std::none_of(expected.begin(), expected.end(), [&](const P2& q) { return Near(p, q); })) {
      return ::testing::AssertionFailure() << "unexpected point (" << p.x << ", " << p.y << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

struct RandomTriangle {
  TriangleVertex v[3];
};

// Elevation of the triangle's plane at (x, y), by barycentric weights.
double PlaneAt(const RandomTriangle& t, double x, double y) {
  const TriangleVertex &a = t.v[0], &b = t.v[1], &c = t.v[2];
  const double det = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
  const double wa = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / det;
  const double wb = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / det;
  return wa * a.z + wb * b.z + (1 - wa - wb) * c.z;
}

const TriangleVertex* VertexAt(const RandomTriangle& t, const MeshPoint& p) {
  for (const TriangleVertex& v : t.v) {
    if (v.x == p[RowLon] && v.y == p[RowLat]) return &v;
  }
  return nullptr;
}

PointList ClipRandom(const RandomTriangle& t, ClipPart part) {
  const auto code = [](const TriangleVertex& v) {
    return PointZone(v.x, v.y, West, East, South, North);
  };
  return ClipTriangleToRect(code(t.v[0]), code(t.v[1]), code(t.v[2]), part, t.v[0], t.v[1], t.v[2],
                            West, East, South, North, ElevationRule::Plane);
}

void CheckElevationsAndNormals(const RandomTriangle& t, const PointList& list, ClipPart part) {
  for (const MeshPoint& p : list) {
    const TriangleVertex* v = VertexAt(t, p);
    if (v != nullptr) {
      EXPECT_EQ(p[RowElev], v->z);
      EXPECT_EQ(p[RowNormalX], v->normalX);
      EXPECT_EQ(p[RowNormalZ], v->normalZ);
    } else {
      EXPECT_NEAR(p[RowElev], PlaneAt(t, p[RowLon], p[RowLat]), 0.5 + 1e-6);
      EXPECT_EQ(p[RowElev], std::nearbyint(p[RowElev]));
      const double expectedNormal = part == ClipPart::Inside ? NoValue : list[0][RowNormalX];
      EXPECT_EQ(p[RowNormalX], expectedNormal);
    }
    EXPECT_EQ(p[RowS], 0);
    EXPECT_EQ(p[RowT], 0);
  }
}

TEST(ClipTriangleToRectProperty, InsidePlusOutsideMakeTheTriangle) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> nearX(-1.5, 3.5), nearY(-1.5, 3.0), wide(-8, 10),
      elevation(0, 1000);

  int withInsidePart = 0, withoutInsidePart = 0, withCorner = 0, wholeRectangle = 0;
  for (int n = 0; n < 4000; ++n) {
    RandomTriangle t;
    for (int k = 0; k < 3; ++k) {
      const bool large = n % 4 == 3;
      t.v[k] = {large ? wide(random) : nearX(random), large ? wide(random) : nearY(random),
                std::round(elevation(random)), 0.01 * (k + 1), 0.02 * (k + 1)};
    }
    const Polygon tri = {{t.v[0].x, t.v[0].y}, {t.v[1].x, t.v[1].y}, {t.v[2].x, t.v[2].y}};
    SCOPED_TRACE(::testing::Message()
                 << "triangle " << n << ": (" << tri[0].x << ", " << tri[0].y << ") (" << tri[1].x
                 << ", " << tri[1].y << ") (" << tri[2].x << ", " << tri[2].y << ")");

    // Inside part: order, convexity and area.
    const PointList inside = ClipRandom(t, ClipPart::Inside);
    const Polygon reference = InsidePiece(tri);
    const double referenceArea = std::fabs(SignedArea(reference));
    double insideArea = 0;
    if (inside.IsEmptyResult()) {
      ++withoutInsidePart;
      EXPECT_LE(referenceArea, AreaTolerance);
    } else {
      ++withInsidePart;
      const Polygon ordered = PlacesOf(inside);
      ASSERT_GE(ordered.size(), 3u);
      insideArea = -SignedArea(ordered);  // clockwise polygons have negative signed area
      EXPECT_NEAR(insideArea, referenceArea, AreaTolerance);
      for (const P2& p : ordered) EXPECT_LE(p.x, ordered[0].x);
      for (std::size_t i = 0; i < ordered.size(); ++i) {
        const P2& a = ordered[i];
        const P2& b = ordered[(i + 1) % ordered.size()];
        const P2& c = ordered[(i + 2) % ordered.size()];
        EXPECT_LE((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), 1e-12) << "left turn";
      }
      Polygon referenceSet;
      for (const P2& p : reference) AddUnique(referenceSet, p);
      EXPECT_TRUE(SamePlaceSets(ordered, referenceSet));
      CheckElevationsAndNormals(t, inside, ClipPart::Inside);
    }

    // Outside area: the triangle less the inside part.
    double outsideArea = 0;
    Polygon outsideCorners;
    for (const Polygon& piece : OutsidePieces(tri)) {
      outsideArea += std::fabs(SignedArea(piece));
      for (const P2& p : piece) {
        if (OnRectBoundary(p) ||
            std::any_of(tri.begin(), tri.end(), [&](const P2& v) { return Near(p, v); })) {
          AddUnique(outsideCorners, p);
        }
      }
    }
    EXPECT_NEAR(insideArea + outsideArea, std::fabs(SignedArea(tri)), AreaTolerance);

    // Outside part: exactly the corners of the region outside the rectangle.
    const PointList outside = ClipRandom(t, ClipPart::Outside);
    if (outside.IsEmptyResult()) {
      EXPECT_TRUE(outsideCorners.empty());
    } else {
      EXPECT_TRUE(SamePlaceSets(PlacesOf(outside), outsideCorners));
      EXPECT_NE(VertexAt(t, outside[0]), nullptr) << "the outside part starts at a vertex";
      CheckElevationsAndNormals(t, outside, ClipPart::Outside);
    }

    const int corners = static_cast<int>(
        std::count_if(outsideCorners.begin(), outsideCorners.end(), [&](const P2& p) {
          return (p.x == West || p.x == East) && (p.y == South || p.y == North);
        }));
    if (corners > 0) ++withCorner;
    if (corners == 4) ++wholeRectangle;
  }
  // The sample reaches the cases that matter.
  EXPECT_GT(withInsidePart, 100);
  EXPECT_GT(withoutInsidePart, 100);
  EXPECT_GT(withCorner, 100);
  EXPECT_GT(wholeRectangle, 10);
}

}  // namespace
}  // namespace qlr
