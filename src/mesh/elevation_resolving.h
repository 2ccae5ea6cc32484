#pragma once
// Gives coincident vertices one elevation. A vertex cut separately in two neighbouring cells,
// and the outside parts of the area-border triangles (GoodEdgeTris), take the elevation text of
// the first FinalGoodTris vertex at their place, when their parsed elevation differs from it;
// elevations never flow from GoodEdgeTris back. In debug output mode every change is logged
// ("DEBUG:   Resolved FinalGoodTri ==> ..." or "... GoodEdgeTri ==> ...") in the order of a walk
// over the vertices in table order.

namespace qlr {

struct Generation;
class RunContext;

void ResolveElevations(Generation& gen, RunContext& ctx);

}  // namespace qlr
