#pragma once
// One area case run as a user runs it: a generated X-Plane installation, a new-mesh run of the
// program's driver through the stand-in DSFTool (behind the wine shim, which must be on PATH)
// and 7za, and every tile it wrote converted back and checked to cover its square exactly once,
// by its edges, its area sum and sample points.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/area_cases.h"

namespace qlr::test {

struct AreaCaseOutcome {
  bool ran = false;                   // the run ended with its closing line
  std::vector<std::string> problems;  // why it did not, and every cover problem, by tile
  int tilesChecked = 0;               // rebuilt and checked; a tile with nothing to rebuild is not
  double milliseconds = 0;            // of the run itself, not of making the installation
};

// Runs the case in `work` (emptied first). With `keep`, each tile's text as written is copied
// there as TILE.txt, for a look at it or a comparison with another build's.
AreaCaseOutcome RunAreaCase(const AreaCase& c, const std::filesystem::path& work,
                            const std::filesystem::path& keep = {});

}  // namespace qlr::test
