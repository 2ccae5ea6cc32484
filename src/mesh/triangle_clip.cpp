/*
 * Cuts one terrain triangle by a rectangle and returns the wanted part as polygon points.
 * ClipTriangleToRect first gathers the vertices the part takes. Unless TriangleWellInsideRect
 * holds, it then adds the edge-side crossings in EdgeOrder order and the rectangle corners that
 * lie in the triangle. It drops exact repeats, sorts only the Inside part, fills missing
 * elevations by interpolation over the triangle and, on the Outside part, fills missing normals
 * from the first point. The helpers share no state; each builds or filters a PointList.
 */
#include "mesh/triangle_clip.h"

#include <array>

#include "mesh/point_in_triangle.h"
#include "mesh/polygon_sort.h"
#include "mesh/rect_clearance.h"
#include "mesh/rect_sides.h"
#include "mesh/segment_intersection.h"
#include "mesh/zone_code.h"
#include "project/numbers.h"

namespace qlr {

namespace {

struct Corner {
  double x, y;
};

// A point the cut creates: no elevation and no normal yet.
MeshPoint NewPoint(double x, double y) { return {x, y, NoValue, NoValue, NoValue, 0, 0}; }

// Inside takes vertices on the border too; Outside takes every vertex not strictly inside, so a
// border vertex lands in both parts.
bool TakenByPart(int code, ClipPart part) {
  return part == ClipPart::Inside ? IsInClosedRect(code) : code != ZoneInside;
}

// The vertices as A, B, C: a single vertex in the closed rectangle becomes A, two become A and
// B with the outside one as C, so the crossings are collected from the inside outwards.
std::array<const TriangleVertex*, 3> EdgeOrder(const std::array<const TriangleVertex*, 3>& v,
                                               const std::array<int, 3>& codes) {
  // Each vertex in the closed rectangle adds its own weight (1, 4, 8), so each set of inside
  // vertices gives a distinct sum; v0 and v2 inside give 9 and the order v0, v2, v1.
  const int d = (IsInClosedRect(codes[0]) ? 1 : 0) + (IsInClosedRect(codes[1]) ? 4 : 0) +
                (IsInClosedRect(codes[2]) ? 8 : 0);
  switch (d) {
    case 4:
      return {v[1], v[0], v[2]};
    case 8:
      return {v[2], v[0], v[1]};
    case 9:
      return {v[0], v[2], v[1]};
    case 12:
      return {v[1], v[2], v[0]};
    default:  // none, only 1, 1 and 2, or all three
      return {v[0], v[1], v[2]};
  }
}

void CollectCrossings(const std::array<const TriangleVertex*, 3>& abc, double west, double east,
                      double south, double north, PointList& out) {
  const std::array<std::array<const TriangleVertex*, 2>, 3> edges = {
      {{abc[0], abc[1]}, {abc[0], abc[2]}, {abc[1], abc[2]}}};
  const std::array<LineSegment, 4> sides = RectSides(west, east, south, north);
  for (const auto& [from, to] : edges) {
    for (const LineSegment& s : sides) {
      const IntersectArray p =
          SegmentIntersection(from->x, from->y, to->x, to->y, s.x1, s.y1, s.x2, s.y2);
      // Every edge is tested against all four sides and each hit is kept; repeats at one place are
      // removed later by WithoutDuplicates.
      if (p.x != NoValue) out.push_back(NewPoint(p.x, p.y));
    }
  }
}

void CollectCorners(const TriangleVertex& v1, const TriangleVertex& v2, const TriangleVertex& v3,
                    double west, double east, double south, double north, PointList& out) {
  const std::array<Corner, 4> corners = {
      {{west, south}, {west, north}, {east, south}, {east, north}}};
  for (const Corner& c : corners) {
    if (PointInTriangle(v1.x, v1.y, v2.x, v2.y, v3.x, v3.y, c.x, c.y)) {
      out.push_back(NewPoint(c.x, c.y));
    }
  }
}

bool SamePlace(const MeshPoint& a, const MeshPoint& b) {
  return a[RowLon] == b[RowLon] && a[RowLat] == b[RowLat];
}

PointList WithoutDuplicates(const PointList& points) {
  PointList kept;
  for (const MeshPoint& p : points) {
    bool seen = false;
    // Places compare exactly, not within a tolerance; the first point at a place is kept, so a
    // vertex beats a later crossing or corner there.
    for (const MeshPoint& k : kept) seen = seen || SamePlace(p, k);
    if (!seen) kept.push_back(p);
  }
  return kept;
}

}  // namespace

PointList ClipTriangleToRect(int code1, int code2, int code3, ClipPart part,
                             const TriangleVertex& v1, const TriangleVertex& v2,
                             const TriangleVertex& v3, double west, double east, double south,
                             double north, ElevationRule rule) {
  const std::array<const TriangleVertex*, 3> vertices = {&v1, &v2, &v3};
  const std::array<int, 3> codes = {code1, code2, code3};

  PointList collected;
  for (std::size_t k = 0; k < 3; ++k) {
    if (TakenByPart(codes[k], part)) collected.push_back(VertexPoint(*vertices[k]));
  }
  // When TriangleWellInsideRect holds, only the vertices are collected.
  if (!TriangleWellInsideRect(v1.x, v1.y, v2.x, v2.y, v3.x, v3.y, west, east, south, north)) {
    CollectCrossings(EdgeOrder(vertices, codes), west, east, south, north, collected);
    CollectCorners(v1, v2, v3, west, east, south, north, collected);
  }
  if (collected.size() < 3) return PointList::EmptyResult();

  PointList points = WithoutDuplicates(collected);
  if (part == ClipPart::Inside) points = SortPolygonPoints(points);

  for (MeshPoint& p : points) {
    // Taken vertices keep their own elevation; only points made by NewPoint carry NoValue here and
    // are interpolated at their longitude and latitude by the given rule.
    if (p[RowElev] == NoValue) {
      p[RowElev] = InterpolatePointElevation(v1.x, v1.y, v1.z, v2.x, v2.y, v2.z, v3.x, v3.y, v3.z,
                                             p[RowLon], p[RowLat], rule)
                       .z;
    }
  }
  if (part == ClipPart::Outside) {
    // points is not empty here: at least three points were collected and deduplication keeps the
    // first one. When no vertex was taken, points[0] is itself a new point, so its NoValue normal
    // is what the others receive.
    const double normalX = points[0][RowNormalX];
    const double normalZ = points[0][RowNormalZ];
    for (MeshPoint& p : points) {
      if (p[RowNormalX] == NoValue || p[RowNormalZ] == NoValue) {
        p[RowNormalX] = normalX;
        p[RowNormalZ] = normalZ;
      }
    }
  }
  return points;
}

}  // namespace qlr
