#pragma once
// Triangles that mix vertices of known elevation with vertices whose elevation comes from the
// DSF's elevation raster (the shore triangles of X-Plane 10 and 11 tiles).

namespace qlr {

// True when one or two of the three elevations differ from ElevationFromRaster.
bool IsWaterEdgeTri(double z1, double z2, double z3);

}  // namespace qlr
