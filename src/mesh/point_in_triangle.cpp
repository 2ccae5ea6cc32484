#include "mesh/point_in_triangle.h"

namespace qlr {

bool PointInTriangle(double x1, double y1, double x2, double y2, double x3, double y3, double px,
                     double py) {
  // The point's side of each edge; it is in the triangle when no two sides disagree.
  const double d1 = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
  const double d2 = (x1 - x3) * (py - y3) - (y1 - y3) * (px - x3);
  const double d3 = (x3 - x2) * (py - y2) - (y3 - y2) * (px - x2);
  return d1 * d2 >= 0 && d2 * d3 >= 0 && d3 * d1 >= 0;
}

}  // namespace qlr
