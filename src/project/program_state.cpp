/*
 * Empties the per-tile and per-run tables so the next tile or run starts from nothing.
 */
#include "project/program_state.h"

namespace qlr {

void TileTables::ReleaseTile() {
  DSFLines.clear();
  PlanePoints = {};
  BadTris = {};
  BadEdgeTris = {};
  GoodEdgeTris = {};
  NewGoodTris = {};
  FinalGoodTris = {};
}

void Generation::ReleaseRunTables() {
  tables.ReleaseTile();
  DefLines = {};
}

}  // namespace qlr
