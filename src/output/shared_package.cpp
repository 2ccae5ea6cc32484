/*
 * Gives the paths of a shared package's tree and creates that tree from the root down, since
 * EnsureFolder makes only one level per call.
 */
#include "output/shared_package.h"

#include <cstddef>

#include "output/scenery_folders.h"

namespace qlr {

namespace {

// The tile tables are read with at(), which throws std::out_of_range for an index past the end; a
// negative DSFIndex wraps to a huge value.
std::size_t TileIndex(const Generation& gen) { return static_cast<std::size_t>(gen.DSFIndex); }

}  // namespace

std::string SharedPackageRoot(const Generation& gen, std::string_view package) {
  return SlashedPath(gen.paths.XPlanePath + "\\Custom Scenery\\" + std::string(package));
}

std::string EnsurePackageTileFolder(const Generation& gen, const std::string& root,
                                    const PackageFolderMessages& messages, RunContext& ctx) {
  const std::string earthNavData = root + "/Earth nav data";
  const std::string tenDegree = SlashedPath(earthNavData + "/" + gen.tiles.DSFFolders.at(TileIndex(gen)));
  // The order matters because each folder needs its parent; when a level fails, the deeper ones
  // fail and log as well.
  EnsureFolder(root, std::string(messages.root), ctx);
  EnsureFolder(earthNavData, std::string(messages.earthNavData), ctx);
  EnsureFolder(tenDegree, std::string(messages.tenDegree), ctx);
  return tenDegree;
}

std::string PackageTileDSF(const Generation& gen, const std::string& tenDegreeFolder) {
  return SlashedPath(tenDegreeFolder + "/" + gen.tiles.DSFNames.at(TileIndex(gen)) + ".dsf");
}

}  // namespace qlr
