/*
 * Counts the vertices with a known elevation: a shore triangle has one or two, never none or
 * three.
 */
#include "mesh/water_edge_triangle.h"

#include "project/numbers.h"

namespace qlr {

bool IsWaterEdgeTri(double z1, double z2, double z3) {
  const int known = (z1 != ElevationFromRaster ? 1 : 0) + (z2 != ElevationFromRaster ? 1 : 0) +
                    (z3 != ElevationFromRaster ? 1 : 0);
  return known == 1 || known == 2;
}

}  // namespace qlr
