#pragma once
// Every image cell's block of a per-image vertex table, found once: the block that a search of
// the markers from the first column finds (image_marker.h), and for each column the cell whose
// block holds it. Searching the markers from the first column for each of thousands of lookups
// would cost the table's length every time.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mesh/image_marker.h"
#include "project/text_tables.h"

namespace qlr {

class ImageBlocks {
 public:
  // The blocks of the cells of a grid of `columns` x `rows` cells.
  ImageBlocks(const TwoDimStrArray& table, int columns, int rows);

  // The block of the cell (column, row), both counted from 0; empty (at the table's end) when
  // the table has no marker of the cell, as FindImageBlock gives it.
  ColumnRange Block(int column, int row) const;

  // The number (row x columns + column) of the cell whose block holds the column, or -1 for a
  // marker and for a column in no cell's block.
  int CellOf(std::size_t column) const { return cellOf_[column]; }

  int columns() const { return columns_; }

 private:
  int columns_ = 0;
  std::vector<ColumnRange> blocks_;
  std::vector<std::int32_t> cellOf_;
};

}  // namespace qlr
