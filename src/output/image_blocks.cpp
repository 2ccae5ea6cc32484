#include "output/image_blocks.h"

#include <charconv>
#include <string>

namespace qlr {

namespace {

// The whole number a marker row holds, or 0 when it holds none.
int MarkerNumber(const TextCell& cell) {
  const std::string text = cell.str();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

std::vector<ColumnRange> ImageBlocks(const TwoDimStrArray& table, int lonImages, int latImages) {
  const std::size_t images = lonImages > 0 && latImages > 0
                                 ? static_cast<std::size_t>(lonImages) * static_cast<std::size_t>(latImages)
                                 : 0;
  std::vector<ColumnRange> blocks(images, ColumnRange{table.size(), table.size()});
  std::vector<bool> found(images, false);
  std::size_t open = images;  // the image whose block is being measured
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!IsImageMarker(table[i])) continue;
    if (open < images) blocks[open].end = i;
    open = images;
    const int column = MarkerNumber(table[i][1]);
    const int row = MarkerNumber(table[i][2]);
    if (column < 1 || column > lonImages || row < 1 || row > latImages) continue;
    // Only the marker's exact text names the cell, as a search from the first column would see it.
    if (!IsMarkerOf(table[i], column, row)) continue;
    const std::size_t k = static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(lonImages) +
                          static_cast<std::size_t>(column - 1);
    if (found[k]) continue;
    found[k] = true;
    blocks[k] = {i + 1, table.size()};
    open = k;
  }
  return blocks;
}

}  // namespace qlr
