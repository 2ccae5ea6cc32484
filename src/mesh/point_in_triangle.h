#pragma once
// Whether a point lies in a triangle of the longitude/latitude plane.

namespace qlr {

// True when (px, py) lies in the triangle (x1, y1), (x2, y2), (x3, y3), its edges and vertices
// included, whichever way the triangle turns.
bool PointInTriangle(double x1, double y1, double x2, double y2, double x3, double y3, double px,
                     double py);

}  // namespace qlr
