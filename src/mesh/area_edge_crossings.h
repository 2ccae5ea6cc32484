#pragma once
// Which sides of the scenery area an area-border triangle's edges cross, and which of its edges
// cross a side. The area-edge cut tells the shapes of its table apart by them.

#include "mesh/area_rect.h"
#include "mesh/triangle_clip.h"

namespace qlr {

struct AreaEdgeCrossings {
  // Crossed by at least one edge. The east side needs no flag: no case asks for it.
  bool west = false, south = false, north = false;
  // Edge from vertex 1 to vertex 2, 1 to 3, 2 to 3: crosses at least one side.
  bool edge12 = false, edge13 = false, edge23 = false;
};

// Each edge (1-2, 1-3, 2-3, taken from its lower-numbered vertex) against each side (west, east,
// south, north) by SegmentIntersection: a side is crossed where the segments cross strictly
// inside both.
AreaEdgeCrossings FindAreaEdgeCrossings(const TriangleVertex& v1, const TriangleVertex& v2,
                                        const TriangleVertex& v3, const AreaRect& area);

}  // namespace qlr
