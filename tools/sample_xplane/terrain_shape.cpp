/*
 * Derives a tile's synthetic ground from a seed. TileSeed mixes a run seed with the tile's corner,
 * Make draws the wave phases and lake placement in a fixed order, and Elevation, Normal and InLake
 * read only those fields, so equal seeds always give equal terrain.
 */
#include "sample_xplane/terrain_shape.h"

#include <cmath>
#include <numbers>

namespace qlr::sample {

std::uint64_t SampleRandom::Next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t TileSeed(std::uint64_t seed, int west, int south) {
  // Adding 1000 keeps corners from -1000 upward non-negative before the unsigned conversion.
  SampleRandom mix(seed * 1000003ULL + static_cast<std::uint64_t>(west + 1000) * 4096ULL +
                   static_cast<std::uint64_t>(south + 1000));
  return mix.Next();
}

TerrainShape TerrainShape::Make(std::uint64_t tileSeed, int south) {
  SampleRandom random(tileSeed);
  TerrainShape shape;
  // The draw order fixes every tile's values; reordering these lines changes all generated
  // terrain.
  for (double& p : shape.phase) p = random.Unit();
  shape.lakeU = 0.25 + 0.5 * random.Unit();
  // The lake centre lies in [0.25, 0.75) and its radius below 0.14, so the lake stays at least
  // 0.11 of the tile from every edge.
  shape.lakeV = 0.25 + 0.5 * random.Unit();
  shape.lakeRadius = 0.08 + 0.06 * random.Unit();
  shape.southLatitude = south;
  return shape;
}

double TerrainShape::Elevation(double u, double v) const {
  constexpr double kTau = 2 * std::numbers::pi;
  // The three amplitudes add up to at most 205, so elevations stay between 95 and 505 metres.
  return 300.0 + 120.0 * std::sin(kTau * (1.3 * u + phase[0])) * std::cos(kTau * (0.9 * v + phase[1])) +
         60.0 * std::sin(kTau * (2.7 * u + 1.9 * v + phase[2])) +
         25.0 * std::sin(kTau * (5.1 * u - 4.3 * v + phase[3]));
}

void TerrainShape::Normal(double u, double v, double& nx, double& nz) const {
  constexpr double kStep = 1e-5;
  const double latitude = (southLatitude + v) * std::numbers::pi / 180.0;
  const double metresEast = 111320.0 * std::cos(latitude);
  const double metresNorth = 110574.0;
  // Central differences over 1e-5 of the tile, divided by that step converted to metres, give the
  // rise per metre in each direction.
  const double slopeEast = (Elevation(u + kStep, v) - Elevation(u - kStep, v)) / (2 * kStep * metresEast);
  const double slopeNorth = (Elevation(u, v + kStep) - Elevation(u, v - kStep)) / (2 * kStep * metresNorth);
  const double length = std::sqrt(1.0 + slopeEast * slopeEast + slopeNorth * slopeNorth);
  nx = -slopeEast / length;
  nz = slopeNorth / length;  // z points south
}

bool TerrainShape::InLake(double u, double v) const {
  const double du = u - lakeU;
  const double dv = v - lakeV;
  return du * du + dv * dv < lakeRadius * lakeRadius;
}

}  // namespace qlr::sample
