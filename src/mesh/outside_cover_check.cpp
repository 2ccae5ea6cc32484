#include "mesh/outside_cover_check.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "mesh/outline_geometry.h"

namespace qlr {

namespace {

using Triangle = std::array<PlanePoint, 3>;

// The clip point at p's place: the very point where there is one, else one within the
// tolerance; points.size() when there is none.
std::size_t PointAt(const PointList& points, const PlanePoint& p) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i][RowLon] == p.x && points[i][RowLat] == p.y) return i;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (IsSamePlace(PlaceOf(points[i]), p)) return i;
  }
  return points.size();
}

// Whether an edge of the clockwise polygon `edges` has every point of `others` on its outer
// (left) side or on it: then the two convex polygons share no inner point.
bool SeparatedByAnEdge(std::span<const PlanePoint> edges, std::span<const PlanePoint> others) {
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const PlanePoint& a = edges[k];
    const PlanePoint& b = edges[(k + 1) % edges.size()];
    bool allOut = true;
    for (const PlanePoint& p : others) allOut = allOut && SignedDistance(a, b, p) >= -SamePlaceTolerance;
    if (allOut) return true;
  }
  return false;
}

bool InteriorsApart(std::span<const PlanePoint> a, std::span<const PlanePoint> b) {
  return SeparatedByAnEdge(a, b) || SeparatedByAnEdge(b, a);
}

}  // namespace

bool CoversOutsidePartExactly(const OutsideTriangles& parts, const OutsideRegion& region,
                              const AreaRect& area) {
  const PointList& points = region.points;
  std::vector<bool> onOutline(points.size(), false);
  for (const std::vector<std::size_t>& outline : region.outlines) {
    for (const std::size_t index : outline) onOutline[index] = true;
  }
  const std::array<PlanePoint, 4> areaCorners = {
      {{area.west, area.north}, {area.east, area.north}, {area.east, area.south},
       {area.west, area.south}}};

  std::vector<bool> used(points.size(), false);
  std::vector<Triangle> triangles;
  double sum = 0;
  for (std::size_t t = 0; t < parts.count; ++t) {
    Triangle corners;
    for (std::size_t k = 0; k < 3; ++k) {
      corners[k] = PlaceOf(parts.items[t][k]);
      const std::size_t index = PointAt(points, corners[k]);
      if (index == points.size() || !onOutline[index]) return false;
      used[index] = true;
    }
    if (!IsClockwiseTriangle(corners[0], corners[1], corners[2])) return false;
    if (!InteriorsApart(corners, areaCorners)) return false;
    for (const Triangle& earlier : triangles) {
      if (!InteriorsApart(corners, earlier)) return false;
    }
    triangles.push_back(corners);
    sum -= DoubledSignedArea(corners[0], corners[1], corners[2]) / 2;
  }
  return used == onOutline && std::fabs(sum - region.outsideArea) <= region.areaTolerance;
}

}  // namespace qlr
