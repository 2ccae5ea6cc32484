#include "mesh/vertex_normal.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "mesh/normal_log.h"
#include "mesh/triangle_normal.h"
#include "project/numbers.h"

namespace qlr {

namespace {

bool Near(double a, double b) { return std::fabs(a - b) < VertexTolerance; }

// The first columns of the triangles around the place, in collection order: cell by cell in
// the order of the search (columns outer, rows inner), ascending within a cell. A triangle is
// the column triple from its cell's block start that holds a column near the place; a trailing
// partial triple of a block is no triangle.
std::vector<std::size_t> TrianglesAround(const NormalInputs& in, double lon, double lat,
                                         SearchSpan columns, SearchSpan rows) {
  const int searchRows = rows.last - rows.first + 1;
  std::vector<std::pair<int, std::size_t>> found;  // (place in the search order, first column)
  in.places.ForEachNear(lon, lat, [&](std::size_t j) {
    const int cell = in.cells.CellOf(j);
    if (cell < 0) return;
    const int column = in.cells.ColumnOf(cell), row = in.cells.RowOf(cell);
    if (column < columns.first || column > columns.last || row < rows.first || row > rows.last)
      return;
    if (!Near(in.places.Lon(j), lon) || !Near(in.places.Lat(j), lat)) return;
    const ColumnRange block = in.blocks.Block(column + 1, row + 1);
    const std::size_t first = block.begin + (j - block.begin) / 3 * 3;
    if (first + 3 > block.end) return;
    found.emplace_back((column - columns.first) * searchRows + (row - rows.first), first);
  });
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<std::size_t> triangles;
  triangles.reserve(found.size());
  for (const auto& f : found) triangles.push_back(f.second);
  return triangles;
}

Vector3 PointOf(const VertexColumn& column, double originLongitude) {
  return LocalMetricPoint(column[RowLon].Parse(), column[RowLat].Parse(), column[RowElev].Parse(),
                          originLongitude);
}

// The mean normal of the triangles, in the frame around the vertex's longitude.
VertexNormal MeanNormal(const TwoDimStrArray& table, const std::vector<std::size_t>& triangles,
                        double originLongitude) {
  if (triangles.empty()) return {};
  double x = 0, z = 0;
  for (std::size_t first : triangles) {
    const Vector3 n = TriangleNormal(PointOf(table[first], originLongitude),
                                     PointOf(table[first + 1], originLongitude),
                                     PointOf(table[first + 2], originLongitude));
    x += n.x;
    z += n.z;
  }
  const auto count = static_cast<double>(triangles.size());
  return {x / count, z / count};
}

}  // namespace

SearchSpan NormalSearchSpan(double value, double low, double high, int index, int count) {
  if (Near(value, low) && index >= 1) return {index - 1, index};
  if (Near(value, high) && index + 1 <= count - 1) return {index, index + 1};
  return {index, index};
}

VertexNormal ComputeVertexNormal(const NormalInputs& in, std::size_t vertex, int cellColumn,
                                 int cellRow) {
  const double lon = in.places.Lon(vertex), lat = in.places.Lat(vertex);
  const CellEdges cell = in.grid.Cell(cellColumn, cellRow);
  const SearchSpan columns =
      NormalSearchSpan(lon, cell.west, cell.east, cellColumn, in.grid.columns());
  const SearchSpan rows = NormalSearchSpan(lat, cell.south, cell.north, cellRow, in.grid.rows());
  const std::vector<std::size_t> triangles = TrianglesAround(in, lon, lat, columns, rows);
  const VertexNormal normal = MeanNormal(in.table, triangles, lon);
  if (in.normalLog != nullptr)
    AppendNormalTrace(*in.normalLog, in.table, vertex, triangles, normal.x, normal.z);
  return normal;
}

}  // namespace qlr
