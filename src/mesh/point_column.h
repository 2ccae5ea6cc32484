#pragma once
// A cut's point as a vertex table column.

#include "mesh/point_list.h"
#include "project/text_tables.h"

namespace qlr {

// All seven values as FormatNumber(value, NumberWidth, NumberDecimals) texts.
VertexColumn PointColumn(const MeshPoint& p);

// True when two of the three columns name one place (equal longitude and latitude texts). A
// piece of a cut whose corners lie less than a billionth of a degree apart (a vertex on an image
// corner that the image grid's sums miss by a rounding step, say) covers nothing once written:
// it would only stand in the tile as a triangle without area, and the cuts leave it out.
bool CornersShareAPlace(const VertexColumn& a, const VertexColumn& b, const VertexColumn& c);

// The place of a column as written, in whole billionths of a degree.
struct WrittenPlace {
  long long x = 0, y = 0;
};
WrittenPlace WrittenPlaceOf(const VertexColumn& column);

// Twice the signed area of the triangle a, b, c as written, exactly: negative when it turns
// clockwise seen from above, 0 when its corners lie on one line. Within a degree or two of each
// other the products stay far inside 64 bits.
long long WrittenTurn(const WrittenPlace& a, const WrittenPlace& b, const WrittenPlace& c);

}  // namespace qlr
