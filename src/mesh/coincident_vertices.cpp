/*
 * Reads the table once into an open-addressing hash table with linear probing. A place already
 * present yields the column stored with it, and a new place stores the vertex's own column. Both
 * answers go straight into firstOf_, and FirstAt probes the same table later.
 */
#include "mesh/coincident_vertices.h"

#include <cstring>
#include <stdexcept>

#include "mesh/image_marker.h"

namespace qlr {

namespace {

constexpr std::size_t kFirstSlots = std::size_t{1} << 12;

std::uint64_t Bits(double value) {
  // Adding +0.0 turns -0 into +0, so both hash alike, just as == already treats them alike.
  const double plain = value + 0.0;  // -0 and 0 are one place
  std::uint64_t bits = 0;
  std::memcpy(&bits, &plain, sizeof bits);
  return bits;
}

std::size_t PlaceHash(double lon, double lat, std::size_t slotCount) {
  std::uint64_t h = Bits(lon) * 0x9E3779B97F4A7C15u ^ Bits(lat);
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93u;
  h ^= h >> 32;
  // The mask works only while the slot count is a power of two: 4096 at first, then doubled by
  // each Grow.
  return static_cast<std::size_t>(h) & (slotCount - 1);
}

}  // namespace

CoincidentVertices::CoincidentVertices(const TwoDimStrArray& table)
    : slots_(kFirstSlots), firstOf_(table.size(), kMarker) {
  // Columns are kept as uint32 with UINT32_MAX reserved for markers, so the table must stay below
  // that size.
  if (table.size() >= kMarker) throw std::length_error("CoincidentVertices: table too large");
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (IsImageMarker(table[i])) continue;
    const double lon = table[i][RowLon].Parse(), lat = table[i][RowLat].Parse();
    Slot& slot = slots_[Find(lon, lat)];
    if (slot.column == kFree) {
      slot = {lon, lat, i};
      firstOf_[i] = static_cast<std::uint32_t>(i);
      if (++taken_ > slots_.size() / 2) Grow();
    } else {
      firstOf_[i] = static_cast<std::uint32_t>(slot.column);
    }
  }
}

std::size_t CoincidentVertices::Find(double lon, double lat) const {
  for (std::size_t s = PlaceHash(lon, lat, slots_.size());; s = (s + 1) & (slots_.size() - 1)) {
    const Slot& slot = slots_[s];
    // Probing always ends, because Grow keeps at most half the slots taken and a free slot is met.
    if (slot.column == kFree || (slot.lon == lon && slot.lat == lat)) return s;
  }
}

void CoincidentVertices::Grow() {
  std::vector<Slot> old(2 * slots_.size());
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.column != kFree) slots_[Find(slot.lon, slot.lat)] = slot;
  }
}

std::optional<std::size_t> CoincidentVertices::FirstAt(double lon, double lat) const {
  const Slot& slot = slots_[Find(lon, lat)];
  if (slot.column == kFree) return std::nullopt;
  return slot.column;
}

}  // namespace qlr
