#pragma once
// Gathers each image cell's triangles into FinalGoodTris, the final vertex table that texture
// coordinates, normals and the writers read: for every cell in grid order (rows from the south,
// columns from the west within a row), also for a cell without triangles, the cell's
// ImageMarker followed by copies of the columns of the cell's block in NewGoodTris, texts
// unchanged. With NewGoodTris empty (no triangle in or across the area) FinalGoodTris stays
// empty and the step does nothing at all: no message, progress or dump.

namespace qlr {

struct Generation;
class RunContext;

void CreateFinalTriangles(Generation& gen, RunContext& ctx);

// The same step, with the same FinalGoodTris, messages, progress and dump, for a road on which
// nothing reads NewGoodTris afterwards: the columns are moved out of NewGoodTris rather than
// copied, and NewGoodTris is left empty. A NewGoodTris already laid out as FinalGoodTris (as
// the multi-image cut writes it) becomes FinalGoodTris as it stands: a table of millions of
// columns is neither copied nor given fresh memory.
void CreateFinalTrianglesFromSpentCut(Generation& gen, RunContext& ctx);

}  // namespace qlr
