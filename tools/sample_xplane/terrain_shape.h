#pragma once
// The smooth synthetic ground of a sample tile: elevations in metres, the surface normals that
// go with them, and where the lake lies. Positions are given as fractions of the tile (u east,
// v north, both 0 to 1).

#include <cstdint>

namespace qlr::sample {

// Deterministic pseudo-random numbers that do not depend on the standard library's
// distributions (those differ between implementations).
class SampleRandom {
 public:
  explicit SampleRandom(std::uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ULL) {}
  std::uint64_t Next();
  // A number in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t state_;
};

// A seed for one tile of a run: the run's seed mixed with the tile's corner.
std::uint64_t TileSeed(std::uint64_t seed, int west, int south);

struct TerrainShape {
  double phase[4] = {};
  double lakeU = 0.5, lakeV = 0.5, lakeRadius = 0.12;
  double southLatitude = 0;  // for metres per degree

  static TerrainShape Make(std::uint64_t tileSeed, int south);

  double Elevation(double u, double v) const;
  // The x (east) and z (south) parts of the unit surface normal.
  void Normal(double u, double v, double& nx, double& nz) const;
  bool InLake(double u, double v) const;
};

}  // namespace qlr::sample
