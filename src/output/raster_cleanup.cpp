#include "output/raster_cleanup.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace qlr {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTextPart = ".txt.";
constexpr std::string_view kRasterExtension = ".raw";

bool IsFile(const fs::directory_entry& entry) {
  std::error_code ec;
  return !entry.is_directory(ec) && !ec;
}

// The tile's name, ".txt.", a raster name and ".raw": DSFTool names every raster, so something
// stands between ".txt." and ".raw".
bool IsRasterOfTile(std::string_view name, std::string_view tileName) {
  const std::size_t rasterStart = tileName.size() + kTextPart.size();
  return name.size() > rasterStart + kRasterExtension.size() && name.starts_with(tileName) &&
         name.substr(tileName.size()).starts_with(kTextPart) && name.ends_with(kRasterExtension);
}

}  // namespace

void DeleteTileRasterFiles(const std::string& tileFile) {
  const fs::path tile(tileFile);
  const std::string tileName = tile.filename().string();
  if (tileName.empty()) return;
  const fs::path folder = tile.has_parent_path() ? tile.parent_path() : fs::path(".");

  std::error_code ec;
  std::vector<fs::path> rasters;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsRasterOfTile(it->path().filename().string(), tileName) && IsFile(*it)) {
      rasters.push_back(it->path());
    }
  }
  // Listed first, deleted afterwards: deleting while iterating may skip entries.
  for (const fs::path& raster : rasters) fs::remove(raster, ec);
}

}  // namespace qlr
