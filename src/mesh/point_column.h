#pragma once
// A cut's point as a vertex table column.

#include "mesh/point_list.h"
#include "project/text_tables.h"

namespace qlr {

// All seven values as FormatNumber(value, NumberWidth, NumberDecimals) texts.
VertexColumn PointColumn(const MeshPoint& p);

}  // namespace qlr
