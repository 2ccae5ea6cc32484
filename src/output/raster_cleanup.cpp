#include "output/raster_cleanup.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace qlr {

namespace fs = std::filesystem;

std::string FolderOfFile(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

void DeleteRasterFiles(const std::string& folder) {
  std::error_code ec;
  std::vector<fs::path> rasters;
  // Listed first, deleted afterwards: deleting while iterating may skip entries.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (name.ends_with(".raw") && !it->is_directory(typeError)) rasters.push_back(it->path());
  }
  for (const fs::path& raster : rasters) fs::remove(raster, ec);
}

}  // namespace qlr
