#pragma once
// The first mesh step of a DSF tile: converts the tile to DSFTool's text (see dsf_conversion.h),
// reads the whole text into DSFLines, and walks it once (see dsf_walk.h) to count the terrain
// definitions and to select the terrain triangles inside the scenery area or across its border
// (see triangle_selection.h).
//
// Fills, for the tile gen.DSFIndex: DSFLines; TerrainDefCount (terrain definitions + 1);
// LastTerrainDefLine (index of the last terrain definition + 1, or 1 without any: where the
// new definitions go); PointIndex, BadEdgePointIndex, PlanePoints and BadEdgeTris, all made
// anew. Logs "Reading DSF n" and "Finding triangles within DSF n" with the status line, moves
// the progress bar over the walk, and in debug output mode keeps the text and writes the
// import's dump files into the working directory.

namespace qlr {

struct Generation;
class RunContext;

void ReadDSFTriangles(Generation& gen, RunContext& ctx);

}  // namespace qlr
