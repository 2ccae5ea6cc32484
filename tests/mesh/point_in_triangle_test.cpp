/*
 * Checks that a point counts as in a triangle when it lies on any vertex or edge, whichever way
 * the vertices turn. Misses as small as 1e-12, and points on an edge's line past its end, count as
 * outside.
 */
#include "mesh/point_in_triangle.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

struct InTriangleCase {
  const char* what;
  double px, py;
  bool expected;
};

TEST(PointInTriangle, EdgesAndVerticesCountAsInsideWhicheverWayTheTriangleTurns) {
  const InTriangleCase cases[] = {
      {"vertex 1", 0, 0, true},
      {"vertex 2", 4, 0, true},
      {"vertex 3", 0, 4, true},
      {"midpoint of edge 1-2", 2, 0, true},
      {"midpoint of edge 2-3", 2, 2, true},
      {"midpoint of edge 3-1", 0, 2, true},
      {"interior", 1, 1, true},
      {"just below edge 1-2", 2, -1e-9, false},
      {"just beyond edge 2-3", 2.000001, 2, false},
      {"just west of edge 3-1", -1e-12, 1, false},
      {"on the line of edge 1-2 beyond vertex 2", 5, 0, false},
      {"far away", 10, 10, false},
  };
  // Each case runs against the same triangle listed both ways round, with vertices 2 and 3
  // swapped.
  for (const InTriangleCase& c : cases) {
    EXPECT_EQ(PointInTriangle(0, 0, 4, 0, 0, 4, c.px, c.py), c.expected) << c.what;
    EXPECT_EQ(PointInTriangle(0, 0, 0, 4, 4, 0, c.px, c.py), c.expected) << c.what << ", clockwise";
  }
}

}  // namespace
}  // namespace qlr
