#pragma once
// Hands every triangle the import selected (PlanePoints) to the multi-image cut by copying it
// into BadTris: rows 0 to 4 as the very texts, rows 5 and 6 empty. Nothing goes to the final
// tables directly; every triangle passes through the cut against the image cells.
//
// In debug output mode, for X-Plane 10 and 11 tiles, it also collects the water-edge triangles
// (one or two of their elevations, not all three, come from the raster) into WaterEdgeTris and
// writes them to "dbg_wateredgetris<tile>.txt". With no triangle in PlanePoints it does nothing
// at all: no message, no progress change, no dump.

namespace qlr {

struct Generation;
class RunContext;

void SortTriangles(Generation& gen, RunContext& ctx);

// The number of vertices after which the sort advances the progress bar by one step: the
// column count divided by 300, rounded to the nearest whole number (halves to even), at least 1.
long long SortProgressInterval(long long columns);

}  // namespace qlr
