/*
 * Numbers the cells from 0 row by row while asking index.Block with column and row counted from 1,
 * and writes each number over the columns of its block; every other column keeps -1.
 */
#include "mesh/block_cells.h"

namespace qlr {

BlockCells::BlockCells(const ImageBlockIndex& index, std::size_t tableColumns, int columns,
                       int rows)
    : columns_(columns > 0 ? columns : 1), cells_(tableColumns, -1) {
  std::int32_t cell = 0;
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column, ++cell) {
      const ColumnRange block = index.Block(column, row);
      for (std::size_t i = block.begin; i < block.end; ++i) cells_[i] = cell;
    }
  }
}

}  // namespace qlr
