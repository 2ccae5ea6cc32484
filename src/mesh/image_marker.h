#pragma once
// The marker column that opens each image cell's block in NewGoodTris and FinalGoodTris: row 0
// "Image", rows 1 and 2 the cell's column and row counted from 1 (plain whole numbers), rows 3
// to 6 empty. A reader finds a cell's block by searching the markers from the first column; the
// block runs up to the next marker or the end of the table.

#include <cstddef>

#include "project/text_tables.h"

namespace qlr {

// The marker of the cell in column `column` and row `row`, both counted from 1.
VertexColumn ImageMarker(int column, int row);

// True for any marker column (row 0 is "Image").
bool IsImageMarker(const VertexColumn& column);

// True for the marker of that cell (counted from 1).
bool IsMarkerOf(const VertexColumn& column, int cellColumn, int cellRow);

// The columns of a cell's block: [begin, end). Empty (begin == end) when the table has no
// marker of the cell.
struct ColumnRange {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool empty() const { return begin == end; }
};
ColumnRange FindImageBlock(const TwoDimStrArray& table, int cellColumn, int cellRow);

}  // namespace qlr
