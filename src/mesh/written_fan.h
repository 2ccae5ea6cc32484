#pragma once
// The fan of triangles that a cut's part becomes, as its corners are written: nine decimals,
// whole billionths of a degree.
//
// The part's corners come in clockwise order from its easternmost point, sorted by angles taken
// from an arc cosine, and the fan runs from that point. Where corners lie within a billionth of
// each other or of a line through the pivot (a side of the scenery area passing a hair from a
// mesh vertex, or image cells whose summed edges miss the area's by a rounding step), the
// written fan can hold a triangle with two corners at one place, a sliver turned the wrong way,
// or triangles along one line that cover nothing while the part's ground is lost: the arc
// cosine cannot tell such directions apart, and on the part's last edge back to the pivot its
// nearest-first rule runs against the boundary. Such a part is ordered again by the exact turns
// of its written places, corners written at one place taken once.

#include <span>

#include "project/text_tables.h"

namespace qlr {

// Appends the fan of the part's corners (at least three, clockwise from the easternmost) to out,
// three columns a triangle. A part whose every fan triangle turns clockwise as written is
// appended as it is; any other is put in order first, and then only the triangles that turn
// clockwise as written are appended (the others lie on one line and cover nothing).
void AppendWrittenFan(std::span<VertexColumn> corners, TwoDimStrArray& out);

}  // namespace qlr
