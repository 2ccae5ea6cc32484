#include "output/dsf_folders.h"

#include <cstddef>

#include "output/scenery_folders.h"

namespace qlr {

std::string CreateDSFFolders(const Generation& gen, RunContext& ctx) {
  const std::size_t tile = static_cast<std::size_t>(gen.DSFIndex);
  // A "/" of the scenery name or a trailing one of the X-Plane path stays a separator: all of
  // them become "/" alike.
  const std::string scenery = SceneryFolderPath(gen);
  const std::string earthNavData = scenery + "/Earth nav data";
  const std::string textures = scenery + "/textures";
  const std::string tenDegree = SlashedPath(earthNavData + "/" + gen.tiles.DSFFolders.at(tile));

  EnsureFolder(scenery, "Failed to create scenery directory", ctx);
  EnsureFolder(earthNavData, "Failed to create Earth nav data directory", ctx);
  EnsureFolder(textures, "Failed to create DSF texture directory", ctx);
  EnsureFolder(tenDegree, "Failed to create DSF folder directory", ctx);
  return SlashedPath(tenDegree + "/" + gen.tiles.DSFNames.at(tile));
}

}  // namespace qlr
