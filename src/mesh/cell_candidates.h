#pragma once
// For each image cell, the triangles that the multi-image cut clips against it, in table order.
// By bounding box: a triangle goes to the cells its bounding box meets, the box widened by
// ClearanceMargin; the cells left out are those the triangle stays clear of (rect_clearance.h),
// where the clip finds no part, so leaving them out changes nothing. A triangle without area
// (zero_area_triangle.h) is no cell's candidate: the cut gives it nothing anywhere.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mesh/image_grid.h"
#include "project/text_tables.h"

namespace qlr {

class CellCandidates {
 public:
  // Triangles are the column triples of the table; a trailing partial triple is not one.
  static CellCandidates ByBoundingBox(const TwoDimStrArray& triangles, const ImageGrid& grid);
  static CellCandidates EveryCell(std::size_t triangleCount, const ImageGrid& grid);

  // Calls f(triangle index) for every candidate of the cell, in ascending order.
  template <class F>
  void ForEach(int column, int row, F&& f) const {
    if (everyCell_) {
      for (std::size_t t = 0; t < triangleCount_; ++t) f(t);
      return;
    }
    const std::size_t cell =
        static_cast<std::size_t>(row) * columns_ + static_cast<std::size_t>(column);
    for (std::size_t i = offsets_[cell]; i < offsets_[cell + 1]; ++i) f(std::size_t{triangles_[i]});
  }

  // Triangle and cell pairs to clip.
  std::size_t PairCount() const;
  // Room for the cut's result: a marker per cell, and per pair three columns when the
  // triangle's box meets that cell alone (the part is the triangle), fifteen (a fan of the
  // largest part) when it meets several. With every cell a candidate: one triangle per triangle.
  std::size_t ExpectedColumns() const { return expectedColumns_; }

 private:
  bool everyCell_ = true;
  std::size_t triangleCount_ = 0;
  std::size_t columns_ = 0;
  std::size_t cells_ = 0;
  std::vector<std::size_t> offsets_;      // per cell, into triangles_; one more than cells
  std::vector<std::uint32_t> triangles_;  // the candidates of all cells, cell after cell
  std::size_t expectedColumns_ = 0;
};

}  // namespace qlr
