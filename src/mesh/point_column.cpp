#include "mesh/point_column.h"

#include <cmath>

#include "project/numbers.h"

namespace qlr {

VertexColumn PointColumn(const MeshPoint& p) {
  // Normals still to be computed and the texture rows are the same few values over and over.
  static const TextCell kNoValue = TextCell::Number(NoValue);
  static const TextCell kZero = TextCell::Number(0.0);
  VertexColumn column;
  for (std::size_t r = 0; r < PatchVertexValues; ++r) {
    const double v = p[r];
    if (v == NoValue)
      column[r] = kNoValue;
    else if (v == 0.0 && !std::signbit(v))
      column[r] = kZero;
    else
      column[r] = TextCell::Number(v);
  }
  return column;
}

}  // namespace qlr
