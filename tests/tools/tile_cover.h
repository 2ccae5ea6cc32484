#pragma once
// Whether a tile's terrain triangles cover its one-degree square exactly once, as X-Plane needs:
// no gap, no overlap, no T-junction.

#include <cstddef>
#include <cstdint>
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
//
// Sums and edges alone can miss what cancels out, so the cover is also tried at sample points
// (SampleCoverProblems).
//
// Where the old ground keeps its water whole across the image area's border (Cover Water off)
// while the land beside it is cut there, the water's edges meet the cut land's points without
// sharing them, and the written points' rounding leaves slivers of about a billionth of a
// degree along them. KeptWater then passes over the shared edges and lets the area sum miss by
// such slivers, far less than any lost piece of ground.
enum class CoverRules { Exact, KeptWater };
std::vector<std::string> TileCoverProblems(const std::vector<TextTriangle>& triangles, int west,
                                           int south, CoverRules rules = CoverRules::Exact,
                                           std::size_t limit = 10);

// The cover tried at `samples` points of the tile drawn from `seed`: each must lie strictly
// inside exactly one triangle. The points lie half a billionth of a degree off the billionths
// grid of the text's coordinates, so never on a vertex, and the test is exact (whole numbers);
// a point that lies exactly on an edge is passed over. Lists the first `limit` points covered
// other than once, a count of them all, and every triangle that reaches beyond the tile.
std::vector<std::string> SampleCoverProblems(const std::vector<TextTriangle>& triangles, int west,
                                             int south, std::size_t samples = 40000,
                                             std::uint64_t seed = 1, std::size_t limit = 10);

}  // namespace qlr::test
