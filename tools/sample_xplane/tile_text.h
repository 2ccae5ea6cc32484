#pragma once
// Synthetic tile texts in DSFTool's form: what DSFTool would print for a default X-Plane tile.

#include <cstdint>
#include <string>

#include "sample_xplane/tile_mesh.h"

namespace qlr::sample {

struct TileTextOptions {
  int version = 11;        // X-Plane 8, 9, 10 or 11
  int rasterSize = 256;    // samples per side of the elevation raster (X-Plane 10 and 11)
  std::string rasterFile;  // the file the RASTER_DATA line names
  std::string sourceName;  // the DSF named in the "# file:" comment
  bool crlf = false;
  // Terrain definitions and patches only: no road, no forest polygon, no elevation raster (the
  // vertices carry their elevations). DSFTool then prints the first patch right after the last
  // TERRAIN_DEF line.
  bool terrainOnly = false;
};

// X-Plane 10 and 11 tiles take their elevations from a raster (vertices at -32768).
inline bool UsesElevationRaster(int version) { return version >= 10; }

// A terrain tile: water and land patches that cover the tile exactly once, written as triangle
// lists, strips and fans; a patch with overlay flags 2; unless terrainOnly, a road segment inside
// a patch and, for X-Plane 10 and 11, a forest polygon and the elevation raster's definition.
inline bool UsesElevationRaster(const TileTextOptions& options) {
  return UsesElevationRaster(options.version) && !options.terrainOnly;
}
std::string TerrainTileText(const TileMesh& mesh, const TileTextOptions& options);

// An X-Plane 9 default overlay tile: objects, a forest polygon and a road, no terrain.
std::string OverlayTileText(int west, int south, std::uint64_t seed, const TileTextOptions& options);

// The elevation raster of a tile: size x size signed 16-bit little-endian samples, rows from the
// south, sample (row, column) at 1/size of the tile apart.
std::string ElevationRaster(const TerrainShape& shape, int size);

}  // namespace qlr::sample
