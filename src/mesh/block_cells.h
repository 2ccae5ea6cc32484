#pragma once
// For each column of a per-image vertex table, the image cell whose block holds it: the normal
// step finds the triangles around a vertex by place, and then needs to know in which cell (and
// so in which searched cell, and where in that cell's block) each one lies.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mesh/image_block_index.h"

namespace qlr {

class BlockCells {
 public:
  BlockCells(const ImageBlockIndex& index, std::size_t tableColumns, int columns, int rows);

  // The number row x columns + column of the cell, both counted from 0, or -1 for a marker and
  // for a column in no cell's block.
  int CellOf(std::size_t column) const { return cells_[column]; }

  // The column and row of a cell number, counted from 0.
  int ColumnOf(int cell) const { return cell % columns_; }
  int RowOf(int cell) const { return cell / columns_; }

 private:
  int columns_ = 1;
  std::vector<std::int32_t> cells_;
};

}  // namespace qlr
