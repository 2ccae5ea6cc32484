#include "mesh/texture_coordinates.h"

namespace qlr {

double TextureFraction(double value, double low, double high) {
  const double fraction = (value - low) / (high - low);
  // A vertex a rounding step outside its cell must not reach outside the image.
  if (!(fraction >= 0)) return 0;
  if (fraction > 1) return 1;
  return fraction;
}

void SetTextureCoordinates(TwoDimStrArray& table, ColumnRange block, const CellEdges& cell) {
  for (std::size_t i = block.begin; i < block.end; ++i) {
    VertexColumn& column = table[i];
    column[RowS] = TextCell::Number(TextureFraction(column[RowLon].Parse(), cell.west, cell.east));
    column[RowT] =
        TextCell::Number(TextureFraction(column[RowLat].Parse(), cell.south, cell.north));
  }
}

}  // namespace qlr
