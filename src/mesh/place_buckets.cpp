#include "mesh/place_buckets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
  // The entries are in column order already, so a stable order by key is the order by key and
  // column.
  if (!SortByKeyRank(entries_)) {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
  }
}

bool PlaceBuckets::SortByKeyRank(std::vector<Entry>& entries) {
  if (entries.empty()) return true;
  std::uint64_t low = entries.front().key, high = low;
  for (const Entry& e : entries) {
    low = std::min(low, e.key);
    high = std::max(high, e.key);
  }
  // A tile's buckets span a few thousand columns of buckets; the rank of a key (its distance
  // from the lowest key, x and y packed) then fits in 32 bits and two passes of 16 bits sort it.
  const std::uint64_t lowX = low >> 32, highX = high >> 32;
  std::uint64_t lowY = UINT32_MAX, highY = 0;
  for (const Entry& e : entries) {
    lowY = std::min(lowY, e.key & UINT32_MAX);
    highY = std::max(highY, e.key & UINT32_MAX);
  }
  const std::uint64_t spanY = highY - lowY + 1;
  if ((highX - lowX + 1) > (std::uint64_t{1} << 32) / spanY) return false;
  auto rank = [&](const Entry& e) {
    return ((e.key >> 32) - lowX) * spanY + ((e.key & UINT32_MAX) - lowY);
  };
  std::vector<Entry> scattered(entries.size());
  for (int shift : {0, 16}) {
    std::vector<std::size_t> starts((std::size_t{1} << 16) + 1, 0);
    for (const Entry& e : entries) ++starts[((rank(e) >> shift) & 0xFFFF) + 1];
    for (std::size_t d = 1; d < starts.size(); ++d) starts[d] += starts[d - 1];
    for (const Entry& e : entries) scattered[starts[(rank(e) >> shift) & 0xFFFF]++] = e;
    entries.swap(scattered);
  }
  return true;
}

}  // namespace qlr
