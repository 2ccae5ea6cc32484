#pragma once
// The texture-coordinate and normal step as plainly as it can be written, without any index:
// each cell's block and each searched cell found by a search of the markers from the first
// column, the triangles around a vertex by going through the searched cells' blocks, and the
// computed normal given to every column of the table with the same longitude and latitude texts.
// It is quadratic, so only the tests keep it, to show that the program's indexed step leaves
// every text and the normal log exactly as this does.

#include "project/program_state.h"

namespace qlr::test {

// Changes gen.tables.FinalGoodTris and gen.NormalLog as SetSTCoordsAndNormals does (no log
// lines, progress or dump).
void SetSTCoordsAndNormalsByScan(Generation& gen);

}  // namespace qlr::test
