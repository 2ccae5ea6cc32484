#pragma once
// The triangles that make up the part of an area-border triangle outside the scenery area.

#include <array>
#include <cstddef>
#include <stdexcept>

#include "mesh/point_list.h"

namespace qlr {

using OutsideTriangle = std::array<MeshPoint, 3>;

struct OutsideTriangles {
  // Far more than an outside part needs (seven triangles when the area lies inside the
  // triangle); the split of one that would need more is refused.
  static constexpr std::size_t Capacity = 16;
  std::array<OutsideTriangle, Capacity> items{};
  std::size_t count = 0;

  void Add(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c) {
    if (count == Capacity) throw std::length_error("OutsideTriangles: more than 16 triangles");
    items[count++] = {a, b, c};
  }
};

}  // namespace qlr
