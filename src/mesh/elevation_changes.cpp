/*
 * Finds the elevation replacements that resolving makes, using only the groups of coincident
 * vertices. CoincidentVertices indexes FinalGoodTris by place. Each later vertex, and each
 * GoodEdgeTris slot, is compared with the first vertex at its place, and a change is recorded
 * where the parsed elevations differ. The list is then sorted into the walk's order.
 */
#include "mesh/elevation_changes.h"

#include <algorithm>
#include <tuple>

#include "mesh/coincident_vertices.h"

namespace qlr {

namespace {

void AddVertexChanges(const CoincidentVertices& places, const TwoDimStrArray& finalGoodTris,
                      std::vector<ElevationChange>& changes) {
  for (std::size_t later = 0; later < finalGoodTris.size(); ++later) {
    const std::optional<std::size_t> at = places.FirstAtPlaceOf(later);
    // A vertex with no place, or one that is itself first at its place, changes nothing.
    if (!at || *at == later) continue;
    const std::size_t first = *at;
    // Parsed values are compared, so texts that parse to the same number give no change.
    if (finalGoodTris[later][RowElev].Parse() != finalGoodTris[first][RowElev].Parse()) {
      changes.push_back({first, ElevationChange::Target::FinalVertex, later, 0});
    }
  }
}

// Free slots ("-9999" in every row) are looked up like any other: they sit where no vertex of
// a tile can be, so they find no vertex.
void AddSlotChanges(const CoincidentVertices& places, const TwoDimStrArray& finalGoodTris,
                    const EdgePartTable& goodEdgeTris, std::vector<ElevationChange>& changes) {
  for (std::size_t entry = 0; entry < goodEdgeTris.size(); ++entry) {
    for (std::size_t slot = 0; slot < goodEdgeTris[entry].size(); ++slot) {
      const VertexColumn& column = goodEdgeTris[entry][slot];
      const std::optional<std::size_t> first =
          places.FirstAt(column[RowLon].Parse(), column[RowLat].Parse());
      // A slot whose place holds no vertex is left as it is.
      if (first && column[RowElev].Parse() != finalGoodTris[*first][RowElev].Parse()) {
        changes.push_back({*first, ElevationChange::Target::EdgeSlot, entry, slot});
      }
    }
  }
}

bool WalkOrder(const ElevationChange& a, const ElevationChange& b) {
  // The comparison runs by source, then target, where FinalVertex precedes EdgeSlot by enum order,
  // then column or entry, then slot. This puts a source's later vertices before its slots.
  return std::tie(a.from, a.target, a.to, a.slot) < std::tie(b.from, b.target, b.to, b.slot);
}

}  // namespace

std::vector<ElevationChange> FindElevationChanges(const TwoDimStrArray& finalGoodTris,
                                                  const EdgePartTable& goodEdgeTris) {
  const CoincidentVertices places(finalGoodTris);
  std::vector<ElevationChange> changes;
  AddVertexChanges(places, finalGoodTris, changes);
  AddSlotChanges(places, finalGoodTris, goodEdgeTris, changes);
  // The vertex changes were gathered by later vertex and the slot changes by entry, so sorting is
  // needed to group them by source.
  std::sort(changes.begin(), changes.end(), WalkOrder);
  return changes;
}

}  // namespace qlr
