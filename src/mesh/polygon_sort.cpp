/*
 * Orders a convex polygon's points clockwise around a pivot. FindPivot picks the easternmost
 * point, DirectionFromPivot gives each other point an angle and a distance from it, and
 * SortPolygonPoints then keeps taking the unplaced point with the largest angle. Points at the
 * pivot's own place come right after it, since they have no direction. Every output point passes
 * through Carried, which drops texture S and T.
 */
#include "mesh/polygon_sort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qlr {

namespace {

struct Direction {
  double angle = 0;     // degrees counterclockwise from east, above 90 and at most 270
  double distance = 0;  // from the pivot
};

// Strict comparisons keep the earlier point on a full tie of longitude and latitude, so the first
// such point in input order becomes the pivot.
std::size_t FindPivot(const PointList& points) {
  std::size_t pivot = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const MeshPoint& p = points[i];
    const MeshPoint& best = points[pivot];
    if (p[RowLon] > best[RowLon] || (p[RowLon] == best[RowLon] && p[RowLat] > best[RowLat])) {
      pivot = i;
    }
  }
  return pivot;
}

// The direction from the pivot to the point, from the triangle of the pivot, the point and the
// spot one degree east of the pivot (law of cosines).
Direction DirectionFromPivot(const MeshPoint& pivot, const MeshPoint& p) {
  const double dx = p[RowLon] - pivot[RowLon];
  const double dy = p[RowLat] - pivot[RowLat];
  const double a = std::sqrt(dx * dx + dy * dy);
  const double ex = pivot[RowLon] + 1 - p[RowLon];
  const double c = std::sqrt(ex * ex + dy * dy);
  // a is the side pivot–point, 1 the side pivot–east spot, c the side point–east spot. The clamp
  // stops rounding from pushing the cosine past ±1, where acos would give NaN. Example: a point
  // one degree north gives a = 1, c = √2, cosine 0, angle 90; one degree west gives a = 1, c = 2,
  // cosine −1, angle 180.
  const double cosine = std::clamp((1 + a * a - c * c) / (2 * a), -1.0, 1.0);
  double angle = std::acos(cosine) * 180 / std::numbers::pi;
  // acos gives 0 to 180 only; points south of the pivot take 360 minus it, so straight south reads
  // 270 and sorts first.
  if (p[RowLat] < pivot[RowLat]) angle = 360 - angle;
  return {angle, a};
}

// Value-initialising out leaves S and T at 0; only the values before RowS are copied.
MeshPoint Carried(const MeshPoint& p) {
  MeshPoint out{};
  std::copy_n(p.begin(), RowS, out.begin());
  return out;
}

}  // namespace

PointList SortPolygonPoints(const PointList& points) {
  // The empty result holds no points and returns with its flag unchanged.
  if (points.empty()) return points;

  const std::size_t n = points.size();
  const std::size_t pivot = FindPivot(points);
  std::array<Direction, PointList::Capacity> directions{};
  std::array<bool, PointList::Capacity> placed{};

  PointList sorted;
  sorted.push_back(Carried(points[pivot]));
  placed[pivot] = true;
  for (std::size_t i = 0; i < n; ++i) {
    if (placed[i]) continue;
    directions[i] = DirectionFromPivot(points[pivot], points[i]);
    // A point at the pivot's place follows it at once, in input order, and its direction is never
    // used.
    if (directions[i].distance == 0) {
      sorted.push_back(Carried(points[i]));
      placed[i] = true;
    }
  }

  // A selection sort: each pass scans every unplaced point, which stays cheap for at most 20
  // points.
  while (sorted.size() < n) {
    std::size_t next = n;
    for (std::size_t i = 0; i < n; ++i) {
      if (placed[i]) continue;
      // The first unplaced point seeds the choice; a later one replaces it only when strictly
      // better, so exact ties keep input order.
      if (next == n) {
        next = i;
        continue;
      }
      const Direction& d = directions[i];
      const Direction& best = directions[next];
      if (d.angle > best.angle || (d.angle == best.angle && d.distance < best.distance)) next = i;
    }
    sorted.push_back(Carried(points[next]));
    placed[next] = true;
  }
  return sorted;
}

}  // namespace qlr
