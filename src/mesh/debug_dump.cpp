/*
 * Joins prefix, the tile number counted from 1, and ".txt".
 */
#include "mesh/debug_dump.h"

#include "project/numbers.h"

namespace qlr {

std::string DebugDumpName(std::string_view prefix, int dsfIndex) {
  return std::string(prefix) + FormatNumber(dsfIndex + 1, 1, 0) + ".txt";
}

}  // namespace qlr
