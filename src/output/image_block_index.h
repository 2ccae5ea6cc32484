#pragma once
// Every image cell's block of a per-image table, found in one pass: a grid of hundreds of
// cells over a table of millions of columns cannot search the table once per cell.

#include <vector>

#include "mesh/image_marker.h"
#include "project/text_tables.h"

namespace qlr {

// The block of each cell of a grid of `columns` x `rows` cells, rows from the south and
// columns from the west (index row * columns + column, both from 0): exactly what
// FindImageBlock gives for that cell, that is the first marker of the cell and the columns after
// it up to the next marker or the end of the table, or an empty range at the table's end when
// the cell has no marker.
std::vector<ColumnRange> IndexImageBlocks(const TwoDimStrArray& table, int columns, int rows);

}  // namespace qlr
