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

}  // namespace qlr
