#pragma once
// The last mesh step of a tile: texture coordinates for every vertex of FinalGoodTris and, in
// the run modes "xplane" and "batch", a normal for every vertex without one (the crossing points
// and cell corners of the multi-image cut; a vertex has none when its normal X or Z reads as
// NoValue). Cells are visited in grid order and their vertices in table order; the first vertex
// without a normal at a place computes it (vertex_normal.h) and every column whose longitude and
// latitude texts are exactly that vertex's receives it, so later ones at that place are not
// computed again. In debug output mode every computation is traced in gen.NormalLog and the
// table is dumped to "dbg_finalgoodtriswithSTnorms<tile>.txt". With an empty FinalGoodTris the
// step does nothing at all.

namespace qlr {

struct Generation;
class RunContext;

void SetSTCoordsAndNormals(Generation& gen, RunContext& ctx);

}  // namespace qlr
