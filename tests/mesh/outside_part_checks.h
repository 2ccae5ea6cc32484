#pragma once
// Checks of the outside part of an area-border triangle that do not rely on the program's own
// geometry: the area of the triangle less the area by clipping the triangle with the area's
// four half-planes, and the cover tried at sample points.

#include <array>
#include <random>
#include <string>
#include <vector>

#include "mesh/area_rect.h"
#include "mesh/outside_triangles.h"
#include "mesh/triangle_clip.h"

namespace qlr::test {

// The area of the part of the triangle inside the area.
double AreaInsideRect(const std::array<TriangleVertex, 3>& v, const AreaRect& r);

// What is wrong with `parts` as the outside part of the triangle v against the area r, empty
// when nothing: a triangle that does not turn clockwise, a corner that is not a point of the
// outside clip, a triangle inside the area or outside the triangle, an area sum other than the
// triangle's less its part in the area, a clip point inside an edge of a triangle (a crack
// where a neighbour has that point), and a sample point covered other than once where it lies
// in the triangle and outside the area, or covered at all elsewhere.
std::vector<std::string> OutsidePartProblems(const std::array<TriangleVertex, 3>& v,
                                             const AreaRect& r, const OutsideTriangles& parts,
                                             std::mt19937_64& random);

}  // namespace qlr::test
