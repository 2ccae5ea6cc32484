#pragma once
// The edges of the image cells. Column c spans LonWest + c x ImageLonSpan to LonWest + (c + 1) x
// ImageLonSpan; row r spans LatSouth + r x ImageLatSpan to LatSouth + (r + 1) x ImageLatSpan for
// linear imagery, and for Mercator imagery the same in Mercator units, turned back into degrees.
// Each edge is computed from its own index, so a cell's east and north edges are the very values
// of its neighbours' west and south edges.

#include <vector>

#include "project/program_state.h"

namespace qlr {

struct CellEdges {
  double west = 0, east = 0, south = 0, north = 0;
};

// Edge i of the columns (0 .. LonImages) and edge j of the rows (0 .. LatImages).
double ImageColumnEdge(const RunGlobals& g, int i);
double ImageRowEdge(const RunGlobals& g, bool mercator, int j);

// The edges of cell (column, row), both counted from 0.
CellEdges ImageCellEdges(const RunGlobals& g, bool mercator, int column, int row);

// Every edge of the grid, computed once.
class ImageGrid {
 public:
  ImageGrid(const RunGlobals& g, bool mercator);

  int columns() const { return static_cast<int>(columnEdges_.size()) - 1; }
  int rows() const { return static_cast<int>(rowEdges_.size()) - 1; }
  const std::vector<double>& columnEdges() const { return columnEdges_; }
  const std::vector<double>& rowEdges() const { return rowEdges_; }
  CellEdges Cell(int column, int row) const;

 private:
  std::vector<double> columnEdges_;
  std::vector<double> rowEdges_;
};

}  // namespace qlr
