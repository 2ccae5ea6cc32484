/*
 * Counts the scenery area's corners that lie inside a triangle, edges included. Each of the four
 * corners is tested with PointInTriangle, after triangles without area are rejected.
 */
#include "mesh/area_corner_count.h"

#include <array>

#include "mesh/point_in_triangle.h"
#include "mesh/zero_area_triangle.h"

namespace qlr {

int AreaCornersInTriangle(const TriangleVertex& v1, const TriangleVertex& v2,
                          const TriangleVertex& v3, const AreaRect& area) {
  // A flat triangle gives 0 at once, whatever corners lie on its line.
  if (HasZeroArea(v1.x, v1.y, v2.x, v2.y, v3.x, v3.y)) return 0;
  struct Corner {
    double x, y;
  };
  const std::array<Corner, 4> corners = {{{area.west, area.south},
                                          {area.west, area.north},
                                          {area.east, area.south},
                                          {area.east, area.north}}};
  int count = 0;
  for (const Corner& c : corners) {
    // The result ranges from 0 to 4.
    if (PointInTriangle(v1.x, v1.y, v2.x, v2.y, v3.x, v3.y, c.x, c.y)) ++count;
  }
  return count;
}

}  // namespace qlr
