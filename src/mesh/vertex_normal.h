#pragma once
// The normal of a vertex that the multi-image cut made (a crossing point or a cell corner): the
// mean of the unit normals (triangle_normal.h) of the triangles around it, also across cell
// borders. The triangles are those of the vertex's cell, and of the neighbouring cells whose
// shared edge lies within 1e-6 degrees of it (the diagonal neighbour too, near a corner), that
// have a vertex within 1e-6 of its place; they are taken cell by cell (search columns from the
// west outer, search rows from the south inner), in table order within a cell. Only the normal's
// X and Z are kept; the mean is not normalised again, and with no triangle it is (0, 0).

#include <cstddef>
#include <string>

#include "mesh/block_cells.h"
#include "mesh/image_block_index.h"
#include "mesh/image_grid.h"
#include "mesh/place_buckets.h"
#include "project/text_tables.h"

namespace qlr {

// What a normal computation reads. normalLog is null outside debug output mode.
struct NormalInputs {
  const TwoDimStrArray& table;
  const ImageBlockIndex& blocks;
  const BlockCells& cells;
  const PlaceBuckets& places;
  const ImageGrid& grid;
  std::string* normalLog = nullptr;
};

struct VertexNormal {
  double x = 0;
  double z = 0;
};

// The cells searched along one axis: `index` alone, or with the neighbour whose shared edge
// (low or high) lies strictly within 1e-6 of value (the low one first when both do).
struct SearchSpan {
  int first = 0;
  int last = 0;
};
SearchSpan NormalSearchSpan(double value, double low, double high, int index, int count);

// The normal of the vertex column, which lies in the block of cell (cellColumn, cellRow),
// counted from 0. Appends the computation's trace to normalLog when given; changes nothing in
// the table.
VertexNormal ComputeVertexNormal(const NormalInputs& in, std::size_t vertex, int cellColumn,
                                 int cellRow);

}  // namespace qlr
