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

bool CornersShareAPlace(const VertexColumn& a, const VertexColumn& b, const VertexColumn& c) {
  auto same = [](const VertexColumn& p, const VertexColumn& q) {
    return p[RowLon] == q[RowLon] && p[RowLat] == q[RowLat];
  };
  return same(a, b) || same(b, c) || same(a, c);
}

WrittenPlace WrittenPlaceOf(const VertexColumn& column) {
  // The texts hold nine decimals, so a billionth is the unit; the scaled values lie far below
  // 2^53 and round back to the written digits exactly.
  return {std::llround(column[RowLon].Parse() * 1e9), std::llround(column[RowLat].Parse() * 1e9)};
}

long long WrittenTurn(const WrittenPlace& a, const WrittenPlace& b, const WrittenPlace& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace qlr
