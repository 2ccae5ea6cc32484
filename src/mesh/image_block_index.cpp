#include "mesh/image_block_index.h"

#include <optional>

#include "project/whole_number.h"

namespace qlr {

namespace {

// The cell whose marker this is, when it is a cell of the grid. The texts must be exactly what
// ImageMarker writes ("3", not "03" or " 3"), which IsMarkerOf checks.
std::optional<std::size_t> MarkedCell(const VertexColumn& marker, int columns, int rows) {
  const std::optional<int> column = ReadWholeNumber(marker[1].str());
  const std::optional<int> row = ReadWholeNumber(marker[2].str());
  if (!column || !row || *column < 1 || *column > columns || *row < 1 || *row > rows) {
    return std::nullopt;
  }
  if (!IsMarkerOf(marker, *column, *row)) return std::nullopt;
  return static_cast<std::size_t>(*row - 1) * static_cast<std::size_t>(columns) +
         static_cast<std::size_t>(*column - 1);
}

}  // namespace

ImageBlockIndex::ImageBlockIndex(const TwoDimStrArray& table, int columns, int rows)
    : columns_(columns), rows_(rows) {
  if (columns <= 0 || rows <= 0) return;
  blocks_.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  std::vector<bool> seen(blocks_.size(), false);
  ColumnRange* open = nullptr;  // the block being measured, when its marker counts
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!IsImageMarker(table[i])) continue;
    if (open != nullptr) open->end = i;
    open = nullptr;
    const std::optional<std::size_t> cell = MarkedCell(table[i], columns, rows);
    if (!cell || seen[*cell]) continue;
    seen[*cell] = true;
    open = &blocks_[*cell];
    open->begin = i + 1;
  }
  if (open != nullptr) open->end = table.size();
}

ColumnRange ImageBlockIndex::Block(int cellColumn, int cellRow) const {
  if (cellColumn < 1 || cellColumn > columns_ || cellRow < 1 || cellRow > rows_) return {};
  return blocks_[static_cast<std::size_t>(cellRow - 1) * static_cast<std::size_t>(columns_) +
                 static_cast<std::size_t>(cellColumn - 1)];
}

}  // namespace qlr
