#pragma once
// Heights from a tile's elevation raster for the vertices that carry ElevationFromRaster
// (X-Plane 10 and 11 tiles; the AC3D export needs real heights). Every PlanePoints vertex, then
// every vertex of every BadEdgeTris triangle, whose parsed elevation is -32768 or below (within
// 1e-6) takes the bilinear sample of the raster at its place, written with 9 decimals; rows 0 and
// 1 are read and nothing else is touched. A raster file of a size other than the three known
// ones is reported and the vertices keep their -32768.

#include "mesh/raster_file.h"

namespace qlr {

struct Generation;
class RunContext;

// Where the grid lies: the tile's south-west corner in degrees, and whether its rows run
// evenly in Mercator units (Mercator imagery) rather than in degrees of latitude.
struct RasterPlacement {
  double west = 0;
  double south = 0;
  bool mercator = false;
};

// The raster height at a place. Samples are 1/N of the tile apart; the height is interpolated
// between columns col and col + 1 and rows row - 1 and row, where col = floor(N x dx) and row =
// ceil(N x dy) (row - 1 held at 0 or above): on a whole column the column to the west carries
// the full weight, on a whole row the row itself does.
double SampleRaster(const ElevationRaster& raster, const RasterPlacement& placement,
                    double longitude, double latitude);

// Throws std::runtime_error when the raster file of a tile with vertices cannot be opened or
// read.
void SetElevationsFromSRTM(Generation& gen, RunContext& ctx);

}  // namespace qlr
