#include "mesh/area_edge_cases.h"

#include <initializer_list>
#include <tuple>
#include <utility>

#include "mesh/polygon_sort.h"

namespace qlr {

namespace {

PointList Sorted(std::initializer_list<MeshPoint> points) {
  PointList list;
  for (const MeshPoint& p : points) list.push_back(p);
  return SortPolygonPoints(list);
}

// Two points, the one with the larger longitude first; on equal longitude the later one.
std::pair<MeshPoint, MeshPoint> LargerXFirst(const MeshPoint& earlier, const MeshPoint& later) {
  if (earlier[RowLon] > later[RowLon]) return {earlier, later};
  return {later, earlier};
}

bool SamePlace(const MeshPoint& a, const MeshPoint& b) {
  return a[RowLon] == b[RowLon] && a[RowLat] == b[RowLat];
}

// (0, 3) and (1, 3).
OutsideTriangles OneTriangle(const PointList& p) {
  const PointList s = Sorted({p[0], p[1], p[2]});
  OutsideTriangles out;
  out.Add(s[0], s[1], s[2]);
  return out;
}

// (0, 4): two vertices beyond one side.
OutsideTriangles Quadrilateral(const PointList& p) {
  const PointList s = Sorted({p[0], p[1], p[2], p[3]});
  OutsideTriangles out;
  out.Add(s[0], s[1], s[2]);
  out.Add(s[0], s[2], s[3]);
  return out;
}

// (0, 6): two vertices beyond two sides, the edge between them through the area.
OutsideTriangles TwoVerticesBeyondTwoSides(const PointList& p, const AreaEdgeCrossings& x) {
  const PointList a = Sorted({p[0], p[1]});
  const PointList b = Sorted({p[2], p[3], p[4], p[5]});
  OutsideTriangles out;
  if (x.west && x.north) {
    out.Add(b[3], a[0], b[0]);
    out.Add(b[1], a[1], b[2]);
  } else {
    out.Add(b[0], a[0], b[1]);
    out.Add(b[2], a[1], b[3]);
  }
  return out;
}

// Two points on one line from `from`: the nearer one first.
std::pair<MeshPoint, MeshPoint> NearerFirst(const MeshPoint& from, const MeshPoint& a,
                                            const MeshPoint& b) {
  auto distance2 = [&from](const MeshPoint& p) {
    const double dx = p[RowLon] - from[RowLon], dy = p[RowLat] - from[RowLat];
    return dx * dx + dy * dy;
  };
  if (distance2(b) < distance2(a)) return {b, a};
  return {a, b};
}

// (0, 7): three vertices outside, two edges through the area. The apex X is the vertex whose two
// edges cross the area; its piece is X with the crossing nearer it on each of its edges, the
// other piece the other two vertices with the farther crossings.
OutsideTriangles TwoEdgesThroughTheArea(const PointList& p, const AreaEdgeCrossings& x,
                                        const AreaRect& area) {
  const std::size_t apex = x.edge12 ? (x.edge13 ? 0 : 1) : 2;
  const MeshPoint& apexPoint = p[apex];
  const MeshPoint& y = p[apex == 0 ? 1 : 0];
  const MeshPoint& z = p[apex == 2 ? 1 : 2];
  PointList q, r;
  if (x.edge12 + x.edge13 + x.edge23 == 2) {
    // Only the apex's edges cross: the crossings come edge by edge, P3 and P4 on the first,
    // P5 and P6 on the second. Picking the apex's pair by its place against the area instead
    // takes the wrong pair at the south-west corner and for an apex west of the area, and the
    // two pieces then overlap the area and leave part of the triangle uncovered.
    const auto [near1, far1] = NearerFirst(apexPoint, p[3], p[4]);
    const auto [near2, far2] = NearerFirst(apexPoint, p[5], p[6]);
    q = Sorted({apexPoint, near1, near2});
    r = Sorted({y, z, far1, far2});
  } else {
    // All three edges cross: a vertex lies on the border. The pairs by the apex's place.
    const PointList s = Sorted({p[3], p[4], p[5], p[6]});
    const double apexLat = apexPoint[RowLat];
    if (x.west && x.north) {
      if (apexLat <= area.north) {
        q = Sorted({apexPoint, s[1], s[2]});
        r = Sorted({y, z, s[0], s[3]});
      } else {
        q = Sorted({apexPoint, s[0], s[3]});
        r = Sorted({y, z, s[1], s[2]});
      }
    } else if (apexLat > area.north || apexLat < area.south) {
      q = Sorted({apexPoint, s[2], s[3]});
      r = Sorted({y, z, s[0], s[1]});
    } else {
      q = Sorted({apexPoint, s[0], s[1]});
      r = Sorted({y, z, s[2], s[3]});
    }
  }
  OutsideTriangles out;
  out.Add(q[0], q[1], q[2]);
  out.Add(r[0], r[1], r[2]);
  out.Add(r[0], r[2], r[3]);
  return out;
}

// (1, 4): one vertex beyond a corner.
OutsideTriangles OneVertexBeyondACorner(const PointList& p, const AreaEdgeCrossings& x) {
  const auto [i, j] = LargerXFirst(p[1], p[2]);
  const MeshPoint& k = p[3];
  OutsideTriangles out;
  if (x.south) {
    out.Add(k, i, p[0]);
    out.Add(k, p[0], j);
  } else {
    out.Add(k, p[0], i);
    out.Add(k, j, p[0]);
  }
  return out;
}

// (1, 5): two vertices outside around a corner; a fan from the corner.
OutsideTriangles TwoVerticesAroundACorner(const PointList& p) {
  const PointList s = Sorted({p[0], p[1], p[2], p[3]});
  const MeshPoint& k = p[4];
  // Three triangles at most: the fan's fourth would not fit the slots.
  constexpr std::size_t kMostTriangles = 3;
  OutsideTriangles out;
  for (std::size_t i = 0; i < 4 && out.count < kMostTriangles; ++i) {
    const MeshPoint& a = s[i];
    const MeshPoint& b = s[(i + 1) % 4];
    const bool crossingPair = (SamePlace(a, p[2]) && SamePlace(b, p[3])) ||
                              (SamePlace(a, p[3]) && SamePlace(b, p[2]));
    if (!crossingPair) out.Add(k, a, b);
  }
  return out;
}

// (1, 6): three vertices outside, one edge cutting off a corner.
OutsideTriangles OneEdgeCuttingOffACorner(const PointList& p, const AreaEdgeCrossings& x,
                                          const TriangleVertex& v1, const TriangleVertex& v2,
                                          const TriangleVertex& v3) {
  MeshPoint o = p[0], u = p[1], v = p[2];
  if (x.edge12) {
    o = VertexPoint(v3);
    std::tie(u, v) = LargerXFirst(VertexPoint(v1), VertexPoint(v2));
  } else if (x.edge13) {
    o = VertexPoint(v2);
    std::tie(u, v) = LargerXFirst(VertexPoint(v1), VertexPoint(v3));
  } else if (x.edge23) {
    o = VertexPoint(v1);
    std::tie(u, v) = LargerXFirst(VertexPoint(v2), VertexPoint(v3));
  }
  const auto [i, j] = LargerXFirst(p[3], p[4]);
  const MeshPoint& k = p[5];
  OutsideTriangles out;
  if (x.south) {
    out.Add(k, i, u);
    out.Add(k, u, o);
    out.Add(k, o, v);
    out.Add(k, v, j);
  } else {
    out.Add(k, u, i);
    out.Add(k, o, u);
    out.Add(k, v, o);
    out.Add(k, j, v);
  }
  return out;
}

}  // namespace

bool IsListedAreaEdgeShape(int corners, std::size_t points) {
  switch (corners) {
    case 0:
      return points == 3 || points == 4 || points == 6 || points == 7;
    case 1:
      return points >= 3 && points <= 6;
    default:
      return false;
  }
}

OutsideTriangles SplitOutsidePart(const PointList& outside, int corners,
                                  const AreaEdgeCrossings& crossings, const TriangleVertex& v1,
                                  const TriangleVertex& v2, const TriangleVertex& v3,
                                  const AreaRect& area) {
  const std::size_t n = outside.ColumnCount();
  if (!IsListedAreaEdgeShape(corners, n)) return {};
  if (n == 3) return OneTriangle(outside);
  if (corners == 0) {
    if (n == 4) return Quadrilateral(outside);
    if (n == 6) return TwoVerticesBeyondTwoSides(outside, crossings);
    return TwoEdgesThroughTheArea(outside, crossings, area);
  }
  if (n == 4) return OneVertexBeyondACorner(outside, crossings);
  if (n == 5) return TwoVerticesAroundACorner(outside);
  return OneEdgeCuttingOffACorner(outside, crossings, v1, v2, v3);
}

}  // namespace qlr
