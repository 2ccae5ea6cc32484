#include "mesh/coincident_vertices.h"

#include <algorithm>

#include "mesh/image_marker.h"

namespace qlr {

namespace {

bool PlaceBefore(const PlacedColumn& a, const PlacedColumn& b) {
  if (a.lon != b.lon) return a.lon < b.lon;
  return a.lat < b.lat;
}

}  // namespace

CoincidentVertices::CoincidentVertices(const TwoDimStrArray& table) {
  std::size_t vertices = 0;
  for (const VertexColumn& column : table) vertices += IsImageMarker(column) ? 0 : 1;
  sorted_.reserve(vertices);
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (IsImageMarker(table[i])) continue;
    sorted_.push_back({table[i][RowLon].Parse(), table[i][RowLat].Parse(), i});
  }
  std::sort(sorted_.begin(), sorted_.end(), [](const PlacedColumn& a, const PlacedColumn& b) {
    if (PlaceBefore(a, b)) return true;
    if (PlaceBefore(b, a)) return false;
    return a.column < b.column;
  });
}

std::optional<std::size_t> CoincidentVertices::FirstAt(double lon, double lat) const {
  const PlacedColumn place{lon, lat, 0};
  const auto first = std::lower_bound(sorted_.begin(), sorted_.end(), place, PlaceBefore);
  if (first == sorted_.end() || !SamePlace(*first, place)) return std::nullopt;
  return first->column;
}

}  // namespace qlr
