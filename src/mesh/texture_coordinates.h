#pragma once
// Texture coordinates of the vertices of an image cell: S runs from the cell's west edge (0) to
// its east edge (1), T from its south edge (0) to its north edge (1), both linear in degrees
// (also for Mercator imagery, whose cell edges are already in degrees).

#include "mesh/image_grid.h"
#include "mesh/image_marker.h"
#include "project/text_tables.h"

namespace qlr {

// (value - low) / (high - low), held within 0 and 1; a result that is not a number gives 0.
double TextureFraction(double value, double low, double high);

// Writes rows S and T of every column of the block as 9-decimal text.
void SetTextureCoordinates(TwoDimStrArray& table, ColumnRange block, const CellEdges& cell);

}  // namespace qlr
