#include "mesh/place_buckets.h"

#include <cmath>

#include "mesh/image_marker.h"

namespace qlr {

namespace {
constexpr double kLargestBucket = 1 << 30;
}

std::int64_t PlaceBuckets::Bucket(double degrees) {
  // Scaling by a power of two is exact, so the floor is the true bucket of the value.
  const double bucket = std::floor(degrees * kBucketsPerDegree);
  if (!(bucket > -kLargestBucket)) return static_cast<std::int64_t>(-kLargestBucket);
  if (bucket > kLargestBucket) return static_cast<std::int64_t>(kLargestBucket);
  return static_cast<std::int64_t>(bucket);
}

std::uint64_t PlaceBuckets::Key(std::int64_t x, std::int64_t y) {
  const auto offset = static_cast<std::int64_t>(kLargestBucket);
  return static_cast<std::uint64_t>(x + offset) << 32 | static_cast<std::uint64_t>(y + offset);
}

PlaceBuckets::PlaceBuckets(const TwoDimStrArray& table)
    : lon_(table.size(), 0.0), lat_(table.size(), 0.0) {
  entries_.reserve(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (IsImageMarker(table[i])) continue;
    lon_[i] = table[i][RowLon].Parse();
    lat_[i] = table[i][RowLat].Parse();
    entries_.push_back({Key(Bucket(lon_[i]), Bucket(lat_[i])), i});
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.key < b.key || (a.key == b.key && a.column < b.column);
  });
}

}  // namespace qlr
