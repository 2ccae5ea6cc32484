/*
 * Builds and recognises the marker columns that open each cell's block, comparing column and row
 * texts formatted as whole numbers.
 */
#include "mesh/image_marker.h"

#include "project/numbers.h"

namespace qlr {

namespace {
constexpr const char* kImage = "Image";

TextCell WholeNumber(int value) { return TextCell(FormatNumber(value, 1, 0)); }
}  // namespace

VertexColumn ImageMarker(int column, int row) {
  VertexColumn marker;
  marker[0] = TextCell(kImage);
  marker[1] = WholeNumber(column);
  marker[2] = WholeNumber(row);
  return marker;
}

// Only row 0 is checked, so any column whose first text is Image counts as a marker.
bool IsImageMarker(const VertexColumn& column) { return column[0] == kImage; }

bool IsMarkerOf(const VertexColumn& column, int cellColumn, int cellRow) {
  return IsImageMarker(column) && column[1] == WholeNumber(cellColumn) &&
         column[2] == WholeNumber(cellRow);
}

ColumnRange FindImageBlock(const TwoDimStrArray& table, int cellColumn, int cellRow) {
  const TextCell column = WholeNumber(cellColumn);
  const TextCell row = WholeNumber(cellRow);
  // Returns the block after the first matching marker, up to the next marker of any cell; with no
  // match, an empty range at the table's end.
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!IsImageMarker(table[i]) || !(table[i][1] == column) || !(table[i][2] == row)) continue;
    std::size_t end = i + 1;
    while (end < table.size() && !IsImageMarker(table[end])) ++end;
    return {i + 1, end};
  }
  return {table.size(), table.size()};
}

}  // namespace qlr
