#pragma once
// The vertices of a vertex table grouped by place. Two vertices share a place when ParseFloat
// reads the same longitude and the same latitude from them (exact equality after its rounding
// to nine decimals, no tolerance; -0 and 0 are one place). Markers take no part.
//
// Each text is parsed once and the places are sorted once, so finding every group costs
// n log n on a table of n columns instead of comparing every vertex with every later one.
// ParseFloat never gives a NaN, so equality of places is an equivalence and a sort gathers
// each group.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "project/text_tables.h"

namespace qlr {

struct PlacedColumn {
  double lon = 0;
  double lat = 0;
  std::size_t column = 0;
};

class CoincidentVertices {
 public:
  explicit CoincidentVertices(const TwoDimStrArray& table);

  // Calls visit(group) for every place, with the place's vertices in table order.
  template <class Visit>
  void ForEachPlace(Visit visit) const {
    for (std::size_t begin = 0; begin < sorted_.size();) {
      std::size_t end = begin + 1;
      while (end < sorted_.size() && SamePlace(sorted_[begin], sorted_[end])) ++end;
      visit(std::span<const PlacedColumn>(sorted_.data() + begin, end - begin));
      begin = end;
    }
  }

  // The first vertex in table order at the place, when the table has one there.
  std::optional<std::size_t> FirstAt(double lon, double lat) const;

 private:
  static bool SamePlace(const PlacedColumn& a, const PlacedColumn& b) {
    return a.lon == b.lon && a.lat == b.lat;
  }

  // By longitude, latitude, then column: a place's vertices are adjacent and in table order.
  std::vector<PlacedColumn> sorted_;
};

}  // namespace qlr
