#pragma once
// The text tables of the mesh pipeline: vertex columns of seven texts, tables of columns, and
// tables of fixed-size triangle groups.

#include <array>
#include <cstddef>
#include <vector>

#include "project/text_cell.h"

namespace qlr {

// Rows of a vertex column.
enum VertexRow : std::size_t {
  RowLon = 0,
  RowLat = 1,
  RowElev = 2,
  RowNormalX = 3,
  RowNormalZ = 4,
  RowS = 5,
  RowT = 6,
};
inline constexpr std::size_t PatchVertexValues = 7;

using VertexColumn = std::array<TextCell, PatchVertexValues>;

// A vertex table: columns of 7 rows; triangles are consecutive column triples. Per-image tables
// open each image's block with a marker column (see image_marker.h).
using TwoDimStrArray = std::vector<VertexColumn>;

// One triangle of three vertex columns (an entry of BadEdgeTris).
using TriangleColumns = std::array<VertexColumn, 3>;
using TriangleTable = std::vector<TriangleColumns>;

// The outside part of one area-border triangle (an entry of GoodEdgeTris): vertex slots, three
// per triangle. An entry holds EdgePartSlots slots (four triangles, the rest free) unless its
// part needs more triangles; it then holds exactly as many slots as they have.
inline constexpr std::size_t EdgePartSlots = 12;
using EdgePartColumns = std::vector<VertexColumn>;
using EdgePartTable = std::vector<EdgePartColumns>;

}  // namespace qlr
