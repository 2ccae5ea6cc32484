#pragma once
// Where every cell's block lies in a per-image table (NewGoodTris, FinalGoodTris), found in one
// pass over the table. Searching the markers from the first column for each cell in turn would
// cost cells x columns on a tile of millions of columns; the index gives the same block: the
// one after the cell's first marker, up to the next marker of any cell or the table's end.

#include <cstddef>
#include <vector>

#include "mesh/image_marker.h"
#include "project/text_tables.h"

namespace qlr {

class ImageBlockIndex {
 public:
  // Indexes the markers of the cells of a grid of `columns` x `rows` cells; markers of other
  // cells, and later markers of a cell already seen, only end the block before them.
  ImageBlockIndex(const TwoDimStrArray& table, int columns, int rows);

  // The block of the cell (counted from 1); empty when the table has no marker of it.
  ColumnRange Block(int cellColumn, int cellRow) const;

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<ColumnRange> blocks_;  // by cell, rows from the south, columns within a row
};

}  // namespace qlr
