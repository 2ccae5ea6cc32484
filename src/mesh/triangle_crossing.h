#pragma once
// Whether a terrain triangle crosses the border of a rectangle (the scenery area or an image
// cell).

namespace qlr {

// True when some edge of the triangle crosses some side of the rectangle at a point strictly
// inside both. A vertex on a side, an edge along a side or through a corner, and a rectangle
// lying wholly inside the triangle are not crossings.
bool TriangleCrossesRect(double x1, double y1, double x2, double y2, double x3, double y3,
                         double west, double east, double south, double north);

// True when the rectangle's border runs through the triangle: an edge crosses a side
// (TriangleCrossesRect), a corner of the rectangle lies strictly inside the triangle, or the
// whole rectangle lies in it. A small scenery area inside one large terrain triangle is thus cut
// out of that triangle like an area across several; a triangle inside the rectangle is not
// crossed by its border.
bool RectBorderInTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                          double west, double east, double south, double north);

// True when the triangle and the rectangle share ground: some point lies strictly inside both.
// A triangle that only touches the rectangle along its sides or at a point, or that has no area,
// shares none. Unlike the tests above this one also sees a triangle whose edges meet the
// rectangle's border only at corners or at its own vertices (an edge from a vertex inside the
// rectangle out through a corner, say). A turn that rounding could decide counts as none.
bool TriangleOverlapsRect(double x1, double y1, double x2, double y2, double x3, double y3,
                          double west, double east, double south, double north);

}  // namespace qlr
