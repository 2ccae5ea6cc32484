#include "outside_part_checks.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <sstream>
#include <vector>

#include "mesh/zone_code.h"

namespace qlr::test {

namespace {

struct P2 {
  double x, y;
};

double Cross(const P2& a, const P2& b, const P2& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// A fan of triangles from the first point, so that no product of whole coordinates (up to 180
// by 90 degrees) swamps the area of a small polygon.
double PolygonArea(const std::vector<P2>& polygon) {
  double doubled = 0;
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
    doubled += Cross(polygon[0], polygon[i], polygon[i + 1]);
  return std::fabs(doubled) / 2;
}

// The polygon's part on the side of the line where keep(p) >= 0; keep is affine.
template <typename Keep>
std::vector<P2> ClipByHalfPlane(const std::vector<P2>& polygon, Keep keep) {
  std::vector<P2> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const P2& a = polygon[i];
    const P2& b = polygon[(i + 1) % polygon.size()];
    const double ka = keep(a), kb = keep(b);
    if (ka >= 0) out.push_back(a);
    if ((ka >= 0) != (kb >= 0)) {
      const double t = ka / (ka - kb);
      out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return out;
}

}  // namespace

double AreaInsideRect(const std::array<TriangleVertex, 3>& v, const AreaRect& r) {
  std::vector<P2> polygon = {{v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[2].x, v[2].y}};
  polygon = ClipByHalfPlane(polygon, [&r](const P2& p) { return p.x - r.west; });
  polygon = ClipByHalfPlane(polygon, [&r](const P2& p) { return r.east - p.x; });
  polygon = ClipByHalfPlane(polygon, [&r](const P2& p) { return p.y - r.south; });
  polygon = ClipByHalfPlane(polygon, [&r](const P2& p) { return r.north - p.y; });
  return polygon.size() < 3 ? 0 : PolygonArea(polygon);
}

namespace {

double SquaredDistance(const P2& a, const P2& b) {
  return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}

// Squared distance of p from the segment a-b. Squares, not hypot: the distances compared here
// are far from overflow and underflow, and the many samples below make hypot's care the bulk
// of the test's time (under qemu-i386 most of all).
double SegmentSquaredDistance(const P2& a, const P2& b, const P2& p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
  t = std::clamp(t, 0.0, 1.0);
  return SquaredDistance({a.x + t * dx, a.y + t * dy}, p);
}

// 1 when p lies strictly inside the triangle, more than `margin` from its edges; -1 when it
// lies within the margin of an edge; 0 when it lies outside.
int StrictlyInside(const std::array<P2, 3>& t, const P2& p, double margin) {
  for (std::size_t k = 0; k < 3; ++k) {
    const P2& a = t[k];
    const P2& b = t[(k + 1) % 3];
    // A point farther than the margin from the edge's box is farther from the edge.
    if (p.x < std::min(a.x, b.x) - margin || p.x > std::max(a.x, b.x) + margin ||
        p.y < std::min(a.y, b.y) - margin || p.y > std::max(a.y, b.y) + margin)
      continue;
    if (SegmentSquaredDistance(a, b, p) <= margin * margin) return -1;
  }
  const double d1 = Cross(t[0], t[1], p), d2 = Cross(t[1], t[2], p), d3 = Cross(t[2], t[0], p);
  return ((d1 < 0 && d2 < 0 && d3 < 0) || (d1 > 0 && d2 > 0 && d3 > 0)) ? 1 : 0;
}

}  // namespace

std::vector<std::string> OutsidePartProblems(const std::array<TriangleVertex, 3>& v,
                                             const AreaRect& r, const OutsideTriangles& parts,
                                             std::mt19937_64& random) {
  std::vector<std::string> problems;
  const std::array<P2, 3> triangle = {{{v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[2].x, v[2].y}}};
  std::array<int, 3> codes{};
  for (std::size_t k = 0; k < 3; ++k)
    codes[k] = PointZone(v[k].x, v[k].y, r.west, r.east, r.south, r.north);
  const PointList clip = ClipTriangleToRect(codes[0], codes[1], codes[2], ClipPart::Outside, v[0],
                                            v[1], v[2], r.west, r.east, r.south, r.north,
                                            ElevationRule::Plane);

  std::vector<std::array<P2, 3>> pieces;
  double sum = 0;
  for (std::size_t t = 0; t < parts.count; ++t) {
    std::array<P2, 3> piece{};
    for (std::size_t k = 0; k < 3; ++k) {
      const MeshPoint& p = parts.items[t][k];
      piece[k] = {p[RowLon], p[RowLat]};
      bool ofTheClip = false;
      for (const MeshPoint& c : clip) ofTheClip = ofTheClip || (c[RowLon] == p[RowLon] && c[RowLat] == p[RowLat]);
      if (!ofTheClip) problems.push_back("a corner off the clip's points");
    }
    const double doubled = Cross(piece[0], piece[1], piece[2]);
    if (!(doubled < 0)) problems.push_back("a triangle that does not turn clockwise");
    // Its centre lies in the triangle and outside the area, whatever the samples below meet.
    const P2 centre{(piece[0].x + piece[1].x + piece[2].x) / 3,
                    (piece[0].y + piece[1].y + piece[2].y) / 3};
    if (centre.x > r.west && centre.x < r.east && centre.y > r.south && centre.y < r.north)
      problems.push_back("a triangle inside the area");
    if (StrictlyInside(triangle, centre, 0) == 0)
      problems.push_back("a triangle outside its own triangle");
    sum -= doubled / 2;
    pieces.push_back(piece);
  }

  const double whole = std::fabs(Cross(triangle[0], triangle[1], triangle[2])) / 2;
  const double expected = whole - AreaInsideRect(v, r);
  // A billionth of the area, or for a sliver the rounding of coordinates up to 89 degrees.
  double perimeter = 0, largest = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    perimeter += std::hypot(triangle[(k + 1) % 3].x - triangle[k].x, triangle[(k + 1) % 3].y - triangle[k].y);
    largest = std::fmax(largest, std::fmax(std::fabs(triangle[k].x), std::fabs(triangle[k].y)));
  }
  if (std::fabs(sum - expected) > std::fmax(1e-9 * whole, 16 * DBL_EPSILON * largest * perimeter)) {
    std::ostringstream text;
    text.precision(17);
    text << "area " << sum << " instead of " << expected;
    problems.push_back(text.str());
  }

  // A clip point inside an edge of a piece: a crack where the neighbour has that point.
  for (const std::array<P2, 3>& piece : pieces) {
    for (const MeshPoint& c : clip) {
      const P2 p{c[RowLon], c[RowLat]};
      for (std::size_t k = 0; k < 3; ++k) {
        const P2& a = piece[k];
        const P2& b = piece[(k + 1) % 3];
        const bool end = (p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y);
        if (!end && SegmentSquaredDistance(a, b, p) < 1e-24 && SquaredDistance(p, a) > 1e-22 &&
            SquaredDistance(p, b) > 1e-22)
          problems.push_back("a clip point inside an edge of a triangle");
      }
    }
  }

  // Sample points: each lies in exactly one piece where it lies in the triangle and not in the
  // area, in none elsewhere. Points near any edge or side are passed over.
  double minX = triangle[0].x, maxX = minX, minY = triangle[0].y, maxY = minY;
  for (const P2& p : triangle) {
    minX = std::fmin(minX, p.x), maxX = std::fmax(maxX, p.x);
    minY = std::fmin(minY, p.y), maxY = std::fmax(maxY, p.y);
  }
  const double margin = 1e-9 * std::fmax(1, std::fmax(maxX - minX, maxY - minY));
  std::uniform_real_distribution<double> ux(minX, maxX), uy(minY, maxY);
  for (int s = 0; s < 256; ++s) {
    const P2 p{ux(random), uy(random)};
    const int inTriangle = StrictlyInside(triangle, p, margin);
    if (inTriangle < 0) continue;
    if (std::fabs(p.x - r.west) <= margin || std::fabs(p.x - r.east) <= margin ||
        std::fabs(p.y - r.south) <= margin || std::fabs(p.y - r.north) <= margin)
      continue;
    const bool inArea = p.x > r.west && p.x < r.east && p.y > r.south && p.y < r.north;
    int covered = 0;
    bool nearEdge = false;
    for (const std::array<P2, 3>& piece : pieces) {
      const int in = StrictlyInside(piece, p, margin);
      nearEdge = nearEdge || in < 0;
      covered += in > 0 ? 1 : 0;
    }
    if (nearEdge) continue;
    const int wanted = inTriangle == 1 && !inArea ? 1 : 0;
    if (covered != wanted) {
      std::ostringstream text;
      text.precision(17);
      text << "sample (" << p.x << ", " << p.y << ") covered " << covered << " times, not "
           << wanted;
      problems.push_back(text.str());
      break;
    }
  }
  return problems;
}

}  // namespace qlr::test
