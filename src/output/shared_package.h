#pragma once
// The scenery packages that every scenery of this program shares, directly under the
// installation's "Custom Scenery" folder: one for the X-Plane 9 object overlays, one for the
// beach exclusions. Each holds the usual "Earth nav data" tree with one DSF per tile.

#include <string>
#include <string_view>

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// The messages logged when a folder of a package's tree cannot be made.
struct PackageFolderMessages {
  std::string_view root;
  std::string_view earthNavData;
  std::string_view tenDegree;
};

// XPlanePath + "\Custom Scenery\" + the package name, with "/" separators.
std::string SharedPackageRoot(const Generation& gen, std::string_view package);

// Makes sure the package root, its "Earth nav data" folder and the ten-degree folder of tile
// gen.DSFIndex exist, in that order, one level at a time; a folder that cannot be made is
// logged with the status line and passed over. Returns the ten-degree folder's path.
std::string EnsurePackageTileFolder(const Generation& gen, const std::string& root,
                                    const PackageFolderMessages& messages, RunContext& ctx);

// The path of tile gen.DSFIndex's DSF in a package's ten-degree folder.
std::string PackageTileDSF(const Generation& gen, const std::string& tenDegreeFolder);

}  // namespace qlr
