#pragma once
// The vertex columns of a table by place, for the normal step's two lookups: the columns within
// 1e-6 degrees of a place (the triangles around a vertex) and the columns at a vertex's exact
// place (which receive its normal). Columns are sorted into square buckets of their parsed
// longitude and latitude, 1/4096 degree wide, far wider than the tolerance: every column within
// 1e-6 of a place lies in one of the buckets that the place's surroundings of 2e-6 meet (one,
// two or four), and columns whose parsed places are equal share a bucket. Markers are left out.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "project/text_tables.h"

namespace qlr {

class PlaceBuckets {
 public:
  explicit PlaceBuckets(const TwoDimStrArray& table);

  // ParseFloat of the column's longitude and latitude (0 for a marker).
  double Lon(std::size_t column) const { return lon_[column]; }
  double Lat(std::size_t column) const { return lat_[column]; }

  // Calls visit(column) for every column of the buckets near the place: all columns whose
  // parsed place lies within 1e-6 of it, and others; each column once, in no set order.
  template <class Visit>
  void ForEachNear(double lon, double lat, Visit&& visit) const {
    const std::int64_t west = Bucket(lon - kReach), east = Bucket(lon + kReach);
    const std::int64_t south = Bucket(lat - kReach), north = Bucket(lat + kReach);
    for (std::int64_t x = west; x <= east; ++x) {
      for (std::int64_t y = south; y <= north; ++y) VisitBucket(Key(x, y), visit);
    }
  }

  // Calls visit(column) for every column of the column's own bucket: all columns whose parsed
  // place equals the column's, and others.
  template <class Visit>
  void ForEachAtPlaceOf(std::size_t column, Visit&& visit) const {
    VisitBucket(Key(Bucket(lon_[column]), Bucket(lat_[column])), visit);
  }

 private:
  struct Entry {
    std::uint64_t key;
    std::size_t column;
  };

  static constexpr double kBucketsPerDegree = 4096;
  // Twice the tolerance: a place computed a rounding step off still meets the right buckets.
  static constexpr double kReach = 2e-6;

  // Monotone in the value, so a range of values maps to a range of buckets; held within
  // +-2^30 so that any parsed value (even one far off the globe) has a bucket.
  static std::int64_t Bucket(double degrees);
  static std::uint64_t Key(std::int64_t x, std::int64_t y);
  // Sorts the entries stably by key through the keys' ranks when those fit in 32 bits (the
  // entries of a tile do); returns false, leaving them as they were, when they do not.
  static bool SortByKeyRank(std::vector<Entry>& entries);

  template <class Visit>
  void VisitBucket(std::uint64_t key, Visit& visit) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, std::uint64_t k) { return e.key < k; });
    for (; it != entries_.end() && it->key == key; ++it) visit(it->column);
  }

  std::vector<double> lon_;
  std::vector<double> lat_;
  std::vector<Entry> entries_;  // sorted by key, then column
};

}  // namespace qlr
