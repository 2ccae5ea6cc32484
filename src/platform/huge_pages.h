#pragma once
// Large tables (a tile's text, its vertex tables) are written once from start to end right after
// they are allocated. Backing them with huge pages where the system offers them on request
// spares the hundreds of thousands of small page faults that filling them would otherwise
// cost. Only a hint: where huge pages are not available nothing changes.

#include <cstddef>

namespace qlr {

// Asks for huge pages for the whole pages within [data, data + bytes). Call it on storage that
// has not been written yet (for instance right after reserving a large vector).
void AdviseHugePages(const void* data, std::size_t bytes);

// Reserves room for `count` elements in the vector and advises huge pages for it.
template <class Vector>
void ReserveLarge(Vector& v, std::size_t count) {
  v.reserve(count);
  AdviseHugePages(v.data(), v.capacity() * sizeof(typename Vector::value_type));
}

// Makes room for `more` elements: when the vector is full, doubles its storage (as push_back
// would) and advises huge pages for the new storage before it is written.
template <class Vector>
void GrowLarge(Vector& v, std::size_t more) {
  if (v.size() + more <= v.capacity()) return;
  const std::size_t doubled = 2 * v.capacity();
  ReserveLarge(v, v.size() + more > doubled ? v.size() + more : doubled);
}

}  // namespace qlr
