#pragma once
// Where a DSF tile lies in the user's X-Plane installation. Versions 8, 9, 10 and 11 lay their
// tiles out differently; 10 and 11 are searched for, starting in the working directory.

#include <string>

#include "project/settings.h"
#include "project/tool_paths.h"

namespace qlr {

enum class DSFPathKind {
  Path,      // the installed tile, without ".dsf"
  NewBlock,  // the tile in this scenery's own output tree, without ".dsf"
  Folder,    // the ten-degree folder name
  File,      // the tile name
  Overlay,   // X-Plane 9: the installed default overlay tile without ".dsf"; otherwise the name
};

// The path or name of the kind for the tile whose south-western corner is (lon, lat), in the
// installation at paths.XPlanePath of the version settings.cmboVersion. Never fails: a tile
// that is not found gives a fixed path, whose existence the caller tests. Paths use "/".
std::string DSFPath(const Settings& settings, const ToolPaths& paths, double lon, double lat,
                    DSFPathKind kind);

}  // namespace qlr
