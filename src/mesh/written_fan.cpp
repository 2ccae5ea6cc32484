#include "mesh/written_fan.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "mesh/point_column.h"
#include "project/numbers.h"

namespace qlr {

namespace {

struct Corner {
  VertexColumn column;
  WrittenPlace place;
};

// A part's corners: a triangle cut by a rectangle has at most seven.
class Corners {
 public:
  static constexpr std::size_t kCapacity = 7;

  explicit Corners(std::span<VertexColumn> columns) {
    if (columns.size() > kCapacity) throw std::length_error("a cut part of more than seven corners");
    for (VertexColumn& column : columns) {
      const WrittenPlace place = WrittenPlaceOf(column);
      items_[size_++] = {std::move(column), place};
    }
  }

  std::size_t size() const { return size_; }
  Corner* begin() { return items_.data(); }
  Corner* end() { return items_.data() + size_; }
  Corner& operator[](std::size_t i) { return items_[i]; }

  long long Turn(std::size_t i) const {
    return WrittenTurn(items_[0].place, items_[i].place, items_[i + 1].place);
  }
  // Each written place once: of corners at one place, a vertex of the triangle, else the first.
  void KeepDistinctPlaces() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      Corner* same = std::find_if(begin(), begin() + kept, [&](const Corner& c) {
        return c.place.x == items_[i].place.x && c.place.y == items_[i].place.y;
      });
      if (same == begin() + kept) {
        if (kept != i) items_[kept] = std::move(items_[i]);
        ++kept;
      } else if (!IsTriangleVertex(same->column) && IsTriangleVertex(items_[i].column)) {
        same->column = std::move(items_[i].column);
      }
    }
    size_ = kept;
  }

  // Clockwise around the first corner, which no other lies east of: from due south through west
  // to due north, by the exact turns between directions. Corners on the first ray from the pivot
  // come nearest first, as the boundary leaves the pivot; those on the last ray farthest first,
  // as it comes back.
  void SortClockwise() {
    const WrittenPlace pivot = items_[0].place;
    const auto dueSouth = [&pivot](const WrittenPlace& p) { return p.x == pivot.x && p.y < pivot.y; };
    const auto dueNorth = [&pivot](const WrittenPlace& p) { return p.x == pivot.x && p.y > pivot.y; };
    const auto distance = [&pivot](const WrittenPlace& p) {
      return (p.x - pivot.x) * (p.x - pivot.x) + (p.y - pivot.y) * (p.y - pivot.y);
    };
    std::stable_sort(begin() + 1, end(), [&](const Corner& a, const Corner& b) {
      if (dueSouth(a.place) != dueSouth(b.place)) return dueSouth(a.place);
      if (dueNorth(a.place) != dueNorth(b.place)) return dueNorth(b.place);
      const long long turn = WrittenTurn(pivot, a.place, b.place);
      if (turn != 0) return turn < 0;
      return distance(a.place) < distance(b.place);
    });
    Corner* first = end() - 1;
    while (first - 1 > begin() && WrittenTurn(pivot, (first - 1)->place, (end() - 1)->place) == 0) --first;
    std::reverse(first, end());
  }

 private:
  // A triangle's own vertex keeps its normal; the cut's new points have none yet.
  static bool IsTriangleVertex(const VertexColumn& column) {
    static const TextCell kNoNormal = TextCell::Number(NoValue);
    return column[RowNormalX] != kNoNormal;
  }

  std::array<Corner, kCapacity> items_{};
  std::size_t size_ = 0;
};

}  // namespace

void AppendWrittenFan(std::span<VertexColumn> columns, TwoDimStrArray& out) {
  // Nearly every part is already right, most of them a single triangle: those are appended
  // from where they stand.
  std::array<WrittenPlace, Corners::kCapacity> places{};
  const std::size_t n = std::min(columns.size(), Corners::kCapacity);
  for (std::size_t i = 0; i < n; ++i) places[i] = WrittenPlaceOf(columns[i]);
  bool clockwise = columns.size() <= Corners::kCapacity;
  for (std::size_t i = 1; clockwise && i + 1 < n; ++i) {
    clockwise = WrittenTurn(places[0], places[i], places[i + 1]) < 0;
  }
  if (clockwise) {
    for (std::size_t i = 1; i + 1 < n; ++i) {
      out.push_back(columns[0]);
      out.push_back(columns[i]);
      out.push_back(columns[i + 1]);
    }
    return;
  }

  Corners corners(columns);
  corners.KeepDistinctPlaces();
  if (corners.size() < 3) return;
  corners.SortClockwise();
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    if (corners.Turn(i) >= 0) continue;
    out.push_back(corners[0].column);
    out.push_back(corners[i].column);
    out.push_back(corners[i + 1].column);
  }
}

}  // namespace qlr
