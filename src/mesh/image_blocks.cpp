#include "mesh/image_blocks.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "project/numbers.h"

namespace qlr {

namespace {

using MarkerKey = std::pair<std::string, std::string>;

// The block after each marker, under the marker's column and row texts; a later marker with
// the same texts is never found by a search from the first column.
std::map<MarkerKey, ColumnRange> FirstBlocks(const TwoDimStrArray& table) {
  std::map<MarkerKey, ColumnRange> blocks;
  std::size_t i = 0;
  while (i < table.size() && !IsImageMarker(table[i])) ++i;
  while (i < table.size()) {
    std::size_t end = i + 1;
    while (end < table.size() && !IsImageMarker(table[end])) ++end;
    blocks.try_emplace(MarkerKey{table[i][1].str(), table[i][2].str()}, ColumnRange{i + 1, end});
    i = end;
  }
  return blocks;
}

}  // namespace

ImageBlocks::ImageBlocks(const TwoDimStrArray& table, int columns, int rows)
    : columns_(std::max(columns, 0)), cellOf_(table.size(), -1) {
  const std::map<MarkerKey, ColumnRange> found = FirstBlocks(table);
  const ColumnRange none{table.size(), table.size()};
  for (int row = 0; row < std::max(rows, 0); ++row) {
    for (int column = 0; column < columns_; ++column) {
      const auto it = found.find({FormatNumber(column + 1, 1, 0), FormatNumber(row + 1, 1, 0)});
      const ColumnRange block = it == found.end() ? none : it->second;
      const auto cell = static_cast<std::int32_t>(blocks_.size());
      for (std::size_t i = block.begin; i < block.end; ++i) cellOf_[i] = cell;
      blocks_.push_back(block);
    }
  }
}

ColumnRange ImageBlocks::Block(int column, int row) const {
  return blocks_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                 static_cast<std::size_t>(column)];
}

}  // namespace qlr
