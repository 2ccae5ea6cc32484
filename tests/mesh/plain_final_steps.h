#pragma once
// The final-triangles and elevation-resolving steps done the plain way, to hold the program's
// indexed versions against: every cell's marker searched from the first column, and every
// vertex compared with every later vertex and every area-border slot, parsing the texts at each
// comparison. Quadratic, so only for small generated tiles.

namespace qlr {

struct Generation;
class RunContext;

namespace test {

void CreateFinalTrianglesBySearch(Generation& gen, RunContext& ctx);
void ResolveElevationsByScan(Generation& gen, RunContext& ctx);

}  // namespace test
}  // namespace qlr
