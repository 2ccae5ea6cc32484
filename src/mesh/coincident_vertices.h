#pragma once
// The first vertex of a vertex table at each place. Two vertices share a place when ParseFloat
// reads the same longitude and the same latitude from them (exact equality after its rounding
// to nine decimals, no tolerance; -0 and 0 are one place). Markers take no part.
//
// Each text is parsed once and the places are kept in a hash table, so finding the first vertex
// at every place of a table of n columns costs n steps instead of comparing every vertex with
// every later one (or sorting the places). ParseFloat never gives a NaN, so equality of places
// is an equivalence.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "project/text_tables.h"

namespace qlr {

class CoincidentVertices {
 public:
  explicit CoincidentVertices(const TwoDimStrArray& table);

  // The first vertex in table order at the place, when the table has one there.
  std::optional<std::size_t> FirstAt(double lon, double lat) const;
  // The first vertex in table order at the place of vertex `column` (the column itself when it
  // comes first there); nothing for a marker.
  std::optional<std::size_t> FirstAtPlaceOf(std::size_t column) const {
    if (firstOf_[column] == kMarker) return std::nullopt;
    return firstOf_[column];
  }

 private:
  struct Slot {
    double lon = 0;
    double lat = 0;
    std::size_t column = kFree;
  };
  static constexpr std::size_t kFree = static_cast<std::size_t>(-1);

  // The slot holding the place, or the free slot where it belongs.
  std::size_t Find(double lon, double lat) const;
  void Grow();

  static constexpr std::uint32_t kMarker = UINT32_MAX;

  std::vector<Slot> slots_;  // a power of two of them, at most half taken
  std::size_t taken_ = 0;
  // For every column, the first vertex at its place, found as the table is read: a second
  // look-up per vertex would cost another miss in a table of megabytes.
  std::vector<std::uint32_t> firstOf_;
};

}  // namespace qlr
