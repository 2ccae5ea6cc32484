#pragma once
// Generated input for the final-triangles and elevation-resolving steps: a NewGoodTris of a
// small grid and a GoodEdgeTris, made so that many vertices share a place and the awkward
// shapes turn up often: one value written in several forms ("100", "100.000000000", "1e2"),
// places a ninth decimal apart, -0 and 0, text that is no number ("abc", "nan", "1e400"),
// NoValue elevations among real ones; cells without triangles, missing, repeated or foreign markers, a marker as the
// last column, vertices before the first marker; area-border entries of one to seven triangles
// with slots on vertex places and elsewhere, and free slots.

#include <cstdint>

#include "project/text_tables.h"

namespace qlr::test {

struct RandomFinalTables {
  int columns = 1;  // of the image grid
  int rows = 1;
  TwoDimStrArray newGoodTris;
  EdgePartTable goodEdgeTris;
};

RandomFinalTables MakeRandomFinalTables(std::uint32_t seed);

}  // namespace qlr::test
