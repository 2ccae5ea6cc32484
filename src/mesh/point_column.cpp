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

namespace {

// The cut's texts are kept in billionths; another text is read and scaled, which gives back its
// digits exactly as long as it has at most nine decimals (far below 2^53 billionths).
long long WrittenBillionths(const TextCell& cell) {
  if (const std::optional<std::int64_t> value = cell.Billionths()) return *value;
  return std::llround(cell.Parse() * 1e9);
}

}  // namespace

WrittenPlace WrittenPlaceOf(const VertexColumn& column) {
  return {WrittenBillionths(column[RowLon]), WrittenBillionths(column[RowLat])};
}

long long WrittenTurn(const WrittenPlace& a, const WrittenPlace& b, const WrittenPlace& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace qlr
