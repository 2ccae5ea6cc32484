/*
 * Computes image cell edges from RunGlobals, either one at a time or all at once in ImageGrid;
 * both paths use the same edge functions, so a cell's edges match either way.
 */
#include "mesh/image_grid.h"

#include <algorithm>

#include "project/geo.h"

namespace qlr {

double ImageColumnEdge(const RunGlobals& g, int i) { return g.LonWest + i * g.ImageLonSpan; }

double ImageRowEdge(const RunGlobals& g, bool mercator, int j) {
  if (!mercator) return g.LatSouth + j * g.ImageLatSpan;
  // For Mercator rows, ImageLatSpan is a step in Mercator units taken from the south edge, and the
  // sum is turned back into degrees.
  return DegreesOfMercator(MercatorOfDegrees(g.LatSouth) + j * g.ImageLatSpan);
}

CellEdges ImageCellEdges(const RunGlobals& g, bool mercator, int column, int row) {
  return {ImageColumnEdge(g, column), ImageColumnEdge(g, column + 1),
          ImageRowEdge(g, mercator, row), ImageRowEdge(g, mercator, row + 1)};
}

ImageGrid::ImageGrid(const RunGlobals& g, bool mercator) {
  const int columns = std::max(g.LonImages, 0);
  const int rows = std::max(g.LatImages, 0);
  // A grid of n columns has n + 1 edges; with a zero or negative count one edge remains and
  // columns() gives 0.
  for (int i = 0; i <= columns; ++i) columnEdges_.push_back(ImageColumnEdge(g, i));
  for (int j = 0; j <= rows; ++j) rowEdges_.push_back(ImageRowEdge(g, mercator, j));
}

CellEdges ImageGrid::Cell(int column, int row) const {
  const auto c = static_cast<std::size_t>(column);
  const auto r = static_cast<std::size_t>(row);
  return {columnEdges_[c], columnEdges_[c + 1], rowEdges_[r], rowEdges_[r + 1]};
}

}  // namespace qlr
