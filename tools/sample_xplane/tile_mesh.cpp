#include "sample_xplane/tile_mesh.h"

#include <algorithm>
#include <cmath>

namespace qlr::sample {

namespace {

// Grid points move by at most this share of a cell, which keeps every triangle turning the same
// way. Points on the tile's edge keep that coordinate exact (index 0 or cells).
constexpr double kJitter = 0.2;

Fixed Jittered(int index, int cells, SampleRandom& random) {
  const double base = static_cast<double>(index) / cells;
  const double shift = index == 0 || index == cells ? 0.0 : (2 * random.Unit() - 1) * kJitter / cells;
  return static_cast<Fixed>(std::llround((base + shift) * static_cast<double>(dsf::kUnit)));
}

int CellTerrain(const TerrainShape& shape, double u, double v) {
  if (shape.InLake(u, v)) return 0;
  // Bands of land cover that follow a smooth pattern, so patches are large and contiguous.
  const double pattern = std::sin(6.0 * u + 3.0 * shape.phase[0]) + std::cos(5.0 * v + 3.0 * shape.phase[1]);
  int band = static_cast<int>(std::floor((pattern + 2.0) / 4.0 * kLandTerrains));
  return 1 + std::clamp(band, 0, kLandTerrains - 1);
}

}  // namespace

TileMesh MakeTileMesh(int west, int south, std::int64_t triangles, std::uint64_t seed) {
  const std::uint64_t tileSeed = TileSeed(seed, west, south);
  TileMesh mesh;
  mesh.west = west;
  mesh.south = south;
  mesh.shape = TerrainShape::Make(tileSeed, south);
  const std::int64_t cells = std::max<std::int64_t>(4, (triangles + 1) / 2);
  mesh.columns = std::max(2, static_cast<int>(std::lround(std::sqrt(static_cast<double>(cells)))));
  mesh.rows = std::max(2, static_cast<int>((cells + mesh.columns - 1) / mesh.columns));

  const std::size_t points = static_cast<std::size_t>(mesh.columns + 1) * static_cast<std::size_t>(mesh.rows + 1);
  mesh.lon.resize(points);
  mesh.lat.resize(points);
  SampleRandom random(tileSeed + 1);
  const Fixed originLon = static_cast<Fixed>(west) * dsf::kUnit;
  const Fixed originLat = static_cast<Fixed>(south) * dsf::kUnit;
  for (int j = 0; j <= mesh.rows; ++j) {
    for (int i = 0; i <= mesh.columns; ++i) {
      // Jittered() keeps the tile's edges straight: points on them move only along the edge.
      mesh.lon[mesh.Point(i, j)] = originLon + Jittered(i, mesh.columns, random);
      mesh.lat[mesh.Point(i, j)] = originLat + Jittered(j, mesh.rows, random);
    }
  }
  mesh.terrain.resize(static_cast<std::size_t>(mesh.columns) * static_cast<std::size_t>(mesh.rows));
  for (int j = 0; j < mesh.rows; ++j) {
    for (int i = 0; i < mesh.columns; ++i) {
      mesh.terrain[static_cast<std::size_t>(j) * static_cast<std::size_t>(mesh.columns) + static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(CellTerrain(mesh.shape, (i + 0.5) / mesh.columns, (j + 0.5) / mesh.rows));
    }
  }
  return mesh;
}

}  // namespace qlr::sample
