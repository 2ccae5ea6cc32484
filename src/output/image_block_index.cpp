#include "output/image_block_index.h"

#include <cstddef>
#include <optional>

#include "project/numbers.h"

namespace qlr {

namespace {

// The cell (from 0) whose marker this column is, when it lies in the grid. The numbers are read
// and then compared again as text, so that a marker matches exactly the cells whose text it
// carries.
std::optional<std::size_t> CellOfMarker(const VertexColumn& marker, int columns, int rows) {
  const double column = marker[1].Parse();
  const double row = marker[2].Parse();
  if (!(column >= 1 && column <= columns && row >= 1 && row <= rows)) return std::nullopt;
  const int c = static_cast<int>(column);
  const int r = static_cast<int>(row);
  if (!IsMarkerOf(marker, c, r)) return std::nullopt;
  return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(columns) +
         static_cast<std::size_t>(c - 1);
}

}  // namespace

std::vector<ColumnRange> IndexImageBlocks(const TwoDimStrArray& table, int columns, int rows) {
  const std::size_t cells =
      columns > 0 && rows > 0 ? static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) : 0;
  std::vector<ColumnRange> blocks(cells, ColumnRange{table.size(), table.size()});
  std::vector<bool> found(cells, false);
  constexpr std::size_t kNoCell = static_cast<std::size_t>(-1);
  std::size_t open = kNoCell;  // the cell whose block runs at this column
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!IsImageMarker(table[i])) continue;
    if (open != kNoCell) blocks[open].end = i;
    open = kNoCell;
    const std::optional<std::size_t> cell = CellOfMarker(table[i], columns, rows);
    if (!cell || found[*cell]) continue;
    found[*cell] = true;
    blocks[*cell] = {i + 1, i + 1};
    open = *cell;
  }
  if (open != kNoCell) blocks[open].end = table.size();
  return blocks;
}

}  // namespace qlr
