#pragma once
// The terrain mesh of one synthetic one-degree tile: a jittered grid whose cells are split into
// two triangles each along the same diagonal, so that the triangles cover the tile exactly once,
// without gaps, overlaps or T-junctions. Every cell carries a terrain (0 is water).

#include <cstdint>
#include <vector>

#include "dsf/dsf_number.h"
#include "sample_xplane/terrain_shape.h"

namespace qlr::sample {

using dsf::Fixed;

// Number of land terrains besides water (terrain indices 1 to kLandTerrains).
inline constexpr int kLandTerrains = 4;

struct TileMesh {
  int west = 0;
  int south = 0;
  int columns = 0;  // cells from west to east
  int rows = 0;     // cells from south to north
  std::vector<Fixed> lon;  // grid points, row after row from the south, in billionths of a degree
  std::vector<Fixed> lat;
  std::vector<std::uint8_t> terrain;  // one per cell, row after row from the south
  TerrainShape shape;

  std::size_t Point(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns + 1) +
           static_cast<std::size_t>(column);
  }
  int Terrain(int column, int row) const {
    return terrain[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                   static_cast<std::size_t>(column)];
  }
  std::size_t Triangles() const { return 2 * static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows); }
};

// A mesh of at least `triangles` triangles (at least 8) for the tile whose south-west corner is
// (west, south); the same arguments always give the same mesh.
TileMesh MakeTileMesh(int west, int south, std::int64_t triangles, std::uint64_t seed);

}  // namespace qlr::sample
