#pragma once
// Which elevation texts resolving must replace, and in which order.
//
// Resolving walks the final vertices q in table order and copies q's elevation text to every
// later vertex at q's place, then to every area-border slot there, whose parsed elevation
// differs from q's. Once the first vertex at a place has done so, all the others there read
// its elevation, so no later vertex at that place changes anything: each change comes from the
// first vertex at its place and replaces an elevation that has not changed before. The changes
// can therefore be found from the groups of coincident vertices alone, and applying them in the
// walk's order (source ascending; later vertices ascending, then slots by entry and slot)
// gives the same texts and the same log lines as the walk.

#include <cstddef>
#include <vector>

#include "project/text_tables.h"

namespace qlr {

struct ElevationChange {
  enum class Target : unsigned char { FinalVertex, EdgeSlot };

  std::size_t from = 0;  // the first FinalGoodTris vertex at the place
  Target target = Target::FinalVertex;
  std::size_t to = 0;    // a FinalGoodTris column, or a GoodEdgeTris entry
  std::size_t slot = 0;  // the entry's slot (0 for a FinalGoodTris column)

  bool operator==(const ElevationChange&) const = default;
};

// Every change, in the order the walk makes them.
std::vector<ElevationChange> FindElevationChanges(const TwoDimStrArray& finalGoodTris,
                                                  const EdgePartTable& goodEdgeTris);

}  // namespace qlr
