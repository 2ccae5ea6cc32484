#include "output/raster_cleanup.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "mesh/kept_dsf_text.h"

namespace qlr {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTileExtension = ".dsf";
constexpr std::string_view kTileTextMark = ".dsf.txt.";
constexpr std::string_view kRasterExtension = ".raw";

bool IsFile(const fs::directory_entry& entry) {
  std::error_code ec;
  return !entry.is_directory(ec) && !ec;
}

// The name of a tile (a ".dsf" file of the folder), ".txt.", a raster name and ".raw".
bool IsTileRasterName(std::string_view name, const std::unordered_set<std::string>& tileNames) {
  // A name may hold ".dsf.txt." more than once; each place could be where the tile's name ends.
  for (std::size_t at = name.find(kTileTextMark); at != std::string_view::npos;
       at = name.find(kTileTextMark, at + 1)) {
    const std::string_view tileName = name.substr(0, at + kTileExtension.size());
    if (IsTextRasterName(name, tileName) && tileNames.contains(std::string(tileName))) return true;
  }
  return false;
}

}  // namespace

std::string FolderOfFile(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

void DeleteRasterFiles(const std::string& folder) {
  std::error_code ec;
  std::unordered_set<std::string> tileNames;
  std::vector<fs::directory_entry> rasters;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.ends_with(kTileExtension) && IsFile(*it)) tileNames.insert(name);
    if (name.ends_with(kRasterExtension) && IsFile(*it)) rasters.push_back(*it);
  }
  // Listed first, deleted afterwards: deleting while iterating may skip entries.
  for (const fs::directory_entry& raster : rasters) {
    if (IsTileRasterName(raster.path().filename().string(), tileNames)) fs::remove(raster.path(), ec);
  }
}

}  // namespace qlr
