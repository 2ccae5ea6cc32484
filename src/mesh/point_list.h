#pragma once
// The point lists that cutting a triangle by a rectangle produces: up to 19 points (three
// vertices, twelve side crossings, four corners), each with the seven values of a vertex column
// in the vertex table's row order. A list lives on the stack; making and copying one never
// allocates, since the cuts run for every triangle against every image cell.

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "project/text_tables.h"

namespace qlr {

// Longitude, latitude, elevation, normal X, normal Z, texture S, texture T, indexed by
// VertexRow (RowLon ... RowT). A missing elevation or normal is NoValue.
using MeshPoint = std::array<double, PatchVertexValues>;

class PointList {
 public:
  static constexpr std::size_t Capacity = 20;

  // A list without points. The storage is left unset: only the first size() points are ever
  // read or copied, and a clip makes several lists per triangle and cell.
  PointList() noexcept {}
  PointList(const PointList& other) noexcept { CopyFrom(other); }
  PointList& operator=(const PointList& other) noexcept {
    if (this != &other) CopyFrom(other);
    return *this;
  }

  // What a cut returns when fewer than three points make up the part asked for. As a table it
  // is one column holding the single value NoValue, which the cut steps count as one point; it
  // holds no MeshPoint.
  static PointList EmptyResult() {
    PointList list;
    list.emptyResult_ = true;
    return list;
  }

  bool IsEmptyResult() const { return emptyResult_; }

  // Points held (none for the empty result).
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  // Columns of the list as a table of points: its points, or 1 for the empty result. The
  // area-edge cut picks its case by this count.
  std::size_t ColumnCount() const { return emptyResult_ ? 1 : count_; }

  void push_back(const MeshPoint& point) {
    if (count_ == Capacity) throw std::length_error("PointList: more than 20 points");
    points_[count_++] = point;
    emptyResult_ = false;  // a list with a point is no longer the empty result
  }

  MeshPoint& operator[](std::size_t i) { return points_[i]; }
  const MeshPoint& operator[](std::size_t i) const { return points_[i]; }

  MeshPoint* begin() { return points_.data(); }
  MeshPoint* end() { return points_.data() + count_; }
  const MeshPoint* begin() const { return points_.data(); }
  const MeshPoint* end() const { return points_.data() + count_; }

 private:
  void CopyFrom(const PointList& other) noexcept {
    std::copy_n(other.points_.begin(), other.count_, points_.begin());
    count_ = other.count_;
    emptyResult_ = other.emptyResult_;
  }

  std::array<MeshPoint, Capacity> points_;
  std::size_t count_ = 0;
  bool emptyResult_ = false;
};

}  // namespace qlr
