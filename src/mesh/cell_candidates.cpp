/*
 * Builds each cell's candidate list in compressed form. Binary search over the grid's edges turns
 * every triangle's widened bounding box into a range of cell columns and rows. The cells in those
 * ranges are counted per cell, the counts are summed into offsets, and the triangle indices are
 * placed in a second pass. If the edges cannot be searched, or the indices would not fit in 32
 * bits, every cell takes every triangle. The same pass totals the room the cut will need.
 */
#include "mesh/cell_candidates.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mesh/rect_clearance.h"
#include "mesh/zero_area_triangle.h"

namespace qlr {

namespace {

struct IndexRange {
  int first = 0;
  int last = -1;  // inclusive; first > last when no cell is met
};

// Binary search needs finite, ascending edges; any other edges send ByBoundingBox to EveryCell.
bool UsableEdges(const std::vector<double>& edges) {
  return std::all_of(edges.begin(), edges.end(), [](double e) { return std::isfinite(e); }) &&
         std::is_sorted(edges.begin(), edges.end());
}

// The cells i (edges[i] to edges[i + 1]) that meet [low, high].
IndexRange CellsMet(const std::vector<double>& edges, double low, double high) {
  const auto lowEdges = edges.begin() + 1;
  IndexRange range;
  // first is the first cell whose upper edge is at or above low, and last is the last cell whose
  // lower edge is at or below high, so touching counts. With edges 0, 1, 2, 3 and [1.5, 2.5],
  // first is 1 and last is 2. A range wholly past the grid gives first 3 and last 2, so no cell.
  range.first = static_cast<int>(std::lower_bound(lowEdges, edges.end(), low) - lowEdges);
  range.last =
      static_cast<int>(std::upper_bound(edges.begin(), edges.end() - 1, high) - edges.begin()) - 1;
  return range;
}

struct CellBox {
  IndexRange columns, rows;
};

}  // namespace

CellCandidates CellCandidates::EveryCell(std::size_t triangleCount, const ImageGrid& grid) {
  CellCandidates c;
  c.everyCell_ = true;
  c.triangleCount_ = triangleCount;
  c.columns_ = static_cast<std::size_t>(std::max(grid.columns(), 0));
  c.cells_ = c.columns_ * static_cast<std::size_t>(std::max(grid.rows(), 0));
  c.expectedColumns_ = c.cells_ + 3 * triangleCount;
  return c;
}

CellCandidates CellCandidates::ByBoundingBox(const TwoDimStrArray& triangles,
                                             const ImageGrid& grid) {
  const std::size_t triangleCount = triangles.size() / 3;
  // The uint32 limit keeps every triangle index storable in triangles_.
  if (grid.columns() <= 0 || grid.rows() <= 0 || !UsableEdges(grid.columnEdges()) ||
      !UsableEdges(grid.rowEdges()) || triangleCount > std::numeric_limits<std::uint32_t>::max()) {
    return EveryCell(triangleCount, grid);
  }

  // The cells each triangle's box meets.
  std::vector<CellBox> boxes(triangleCount);
  for (std::size_t t = 0; t < triangleCount; ++t) {
    double xs[3], ys[3];
    for (std::size_t k = 0; k < 3; ++k) {
      xs[k] = triangles[3 * t + k][RowLon].Parse();
      ys[k] = triangles[3 * t + k][RowLat].Parse();
    }
    // The cut gives a triangle without area nothing in any cell: it is no cell's candidate.
    if (HasZeroArea(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2])) continue;
    const auto [minX, maxX] = std::minmax({xs[0], xs[1], xs[2]});
    const auto [minY, maxY] = std::minmax({ys[0], ys[1], ys[2]});
    // A triangle skipped above keeps the default box, whose empty ranges reach no cell.
    boxes[t] = {CellsMet(grid.columnEdges(), minX - ClearanceMargin, maxX + ClearanceMargin),
                CellsMet(grid.rowEdges(), minY - ClearanceMargin, maxY + ClearanceMargin)};
  }

  CellCandidates c;
  c.everyCell_ = false;
  c.triangleCount_ = triangleCount;
  c.columns_ = static_cast<std::size_t>(grid.columns());
  c.cells_ = c.columns_ * static_cast<std::size_t>(grid.rows());
  auto forEachCell = [&c](const CellBox& box, auto&& f) {
    for (int r = box.rows.first; r <= box.rows.last; ++r) {
      for (int col = box.columns.first; col <= box.columns.last; ++col) {
        f(static_cast<std::size_t>(r) * c.columns_ + static_cast<std::size_t>(col));
      }
    }
  };
  // Counting, then placing: each cell's candidates stay in ascending order.
  c.offsets_.assign(c.cells_ + 1, 0);
  for (const CellBox& box : boxes)
    forEachCell(box, [&c](std::size_t cell) { ++c.offsets_[cell + 1]; });
  // Prefix sums: offsets_[cell] becomes where the cell's candidates begin, offsets_[cell + 1]
  // where they end, and offsets_[cells_] the total.
  for (std::size_t cell = 0; cell < c.cells_; ++cell) c.offsets_[cell + 1] += c.offsets_[cell];
  c.triangles_.resize(c.offsets_[c.cells_]);
  // fill holds each cell's next free place; triangles are placed in ascending t, so each cell's
  // list comes out ascending.
  std::vector<std::size_t> fill(c.offsets_.begin(), c.offsets_.end() - 1);
  c.expectedColumns_ = c.cells_;
  for (std::size_t t = 0; t < triangleCount; ++t) {
    std::size_t met = 0;
    forEachCell(boxes[t], [&](std::size_t cell) {
      c.triangles_[fill[cell]++] = static_cast<std::uint32_t>(t);
      ++met;
    });
    // A box that meets one cell adds 3 columns; one that meets four cells adds 4 x 15 = 60.
    c.expectedColumns_ += met * (met == 1 ? 3 : 15);
  }
  return c;
}

std::size_t CellCandidates::PairCount() const {
  // With every cell a candidate no list is built, so the count is the product.
  return everyCell_ ? triangleCount_ * cells_ : triangles_.size();
}

}  // namespace qlr
