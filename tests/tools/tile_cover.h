#pragma once
// Whether a tile's terrain triangles cover its one-degree square exactly once, as X-Plane needs:
// no gap, no overlap, no T-junction.

#include <string>
#include <vector>

#include "tools/tile_triangles.h"

namespace qlr::test {

// What is wrong with the cover of the tile whose south-western corner is (west, south): a
// triangle that does not turn clockwise, areas that do not add up to one square degree, an
// inner edge not shared by exactly two triangles walked in opposite directions, a border edge
// used more than once. Empty when the triangles cover the tile exactly once. At most `limit`
// edge problems are listed.
//
// A rebuilt tile meets its old ground along the image area's border, where the new side has
// vertices at the image corners that the old side's edges pass straight through. So edges along
// a meridian or a parallel are first split at every vertex that lies on them; the test then
// still finds every gap and overlap.
std::vector<std::string> TileCoverProblems(const std::vector<TextTriangle>& triangles, int west,
                                           int south, std::size_t limit = 10);

}  // namespace qlr::test
