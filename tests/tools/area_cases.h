#pragma once
// Scenery areas drawn at random and sized against the triangles of a generated tile, where the
// area's border meets the old ground in awkward ways: strips narrower than a triangle, areas
// around one mesh vertex or inside one triangle, sides through mesh vertices or on whole
// degrees, areas right beside a triangle with a side on the line through its vertex, and areas
// over the corner of four tiles. With them the run's other choices: X-Plane version, tile size,
// image grid, linear or Mercator rows, Cover Water.

#include <cstdint>
#include <string>
#include <vector>

#include "project/program_state.h"

namespace qlr::test {

enum class AreaShape {
  NarrowStripNorthSouth,  // narrower than a triangle from west to east, many triangles long
  NarrowStripEastWest,    // the same turned
  SmallerThanATriangle,   // narrower than a triangle both ways
  AroundAVertex,          // around one mesh vertex, less than a triangle on each side
  InsideOneTriangle,      // wholly inside one triangle
  SidesThroughVertices,   // every side on a mesh vertex's longitude or latitude
  BesideATriangle,        // one side on the line through a vertex, the vertex just outside
  WholeDegreeSides,       // one or two sides on the tile's edges
  OverFourTiles,          // around the corner that four tiles share
};

inline constexpr AreaShape kAreaShapes[] = {
    AreaShape::NarrowStripNorthSouth, AreaShape::NarrowStripEastWest,
    AreaShape::SmallerThanATriangle,  AreaShape::AroundAVertex,
    AreaShape::InsideOneTriangle,     AreaShape::SidesThroughVertices,
    AreaShape::BesideATriangle,       AreaShape::WholeDegreeSides,
    AreaShape::OverFourTiles};

const char* AreaShapeName(AreaShape shape);

// The tiles of every case lie from 90 W to 88 W and from 33 N to 35 N; an area lies in the tile
// +33-089 except over four tiles.
inline constexpr int kCaseWest = -90, kCaseSouth = 33, kCaseEast = -88, kCaseNorth = 35;

struct AreaCase {
  AreaShape shape = AreaShape::AroundAVertex;
  std::uint64_t seed = 0;
  int version = 9;                    // X-Plane 9 or 11
  std::int64_t triangles = 2000;      // per tile
  std::uint64_t tileSeed = 1;
  std::string west, east, south, north;  // as typed into the window, nine decimals
  int lonImages = 1, latImages = 1;
  bool mercator = false;
  bool coverWater = true;

  // The shape, the seed and every choice, for messages.
  std::string Describe() const;
};

// A case of the shape drawn from the seed. The tile sizes are drawn from `triangleCounts`.
AreaCase MakeAreaCase(AreaShape shape, std::uint64_t seed,
                      const std::vector<std::int64_t>& triangleCounts);

}  // namespace qlr::test
