#include "mesh/kept_dsf_text.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "mesh/dsf_conversion.h"

namespace qlr {

namespace fs = std::filesystem;

namespace {

// Enough for the last line of any text; a text that ends in more blank lines than this is read
// further back.
constexpr std::uintmax_t kFirstTail = 64 * 1024;

constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kBlanksAndLineEnds = " \t\r\n";

[[noreturn]] void ThrowReadError(const std::string& path) {
  throw std::runtime_error("Cannot read " + path + ": " + std::strerror(errno));
}

// The last `bytes` bytes of the file of `size` bytes (all of it when it is shorter).
std::string Tail(std::ifstream& file, const std::string& path, std::uintmax_t bytes,
                 std::uintmax_t size) {
  const std::uintmax_t start = size > bytes ? size - bytes : 0;
  std::string tail(static_cast<std::size_t>(size - start), '\0');
  file.seekg(static_cast<std::streamoff>(start));
  file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  if (!file) ThrowReadError(path);
  return tail;
}

// One of DSFTool's raster files of the text of the tile named `tileName` (a file name without
// folder): tileName, ".txt.", the raster's own name, ".raw".
bool IsTextRasterName(std::string_view name, std::string_view tileName) {
  constexpr std::string_view kTextPart = ".txt.";
  constexpr std::string_view kRasterExtension = ".raw";
  // DSFTool names every raster: something stands between ".txt." and ".raw".
  return name.size() > tileName.size() + kTextPart.size() + kRasterExtension.size() &&
         name.starts_with(tileName) && name.substr(tileName.size()).starts_with(kTextPart) &&
         name.ends_with(kRasterExtension);
}

}  // namespace

std::string LastLineWithText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) ThrowReadError(path);
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) throw std::runtime_error("Cannot read " + path + ": " + ec.message());
  for (std::uintmax_t bytes = kFirstTail;; bytes *= 2) {
    const std::string tail = Tail(file, path, bytes, size);
    const bool wholeFile = bytes >= size;
    const std::size_t last = tail.find_last_not_of(kBlanksAndLineEnds);
    if (last == std::string::npos) {
      if (wholeFile) return {};
      continue;
    }
    const std::size_t before = tail.find_last_of(kLineEnds, last);
    if (before == std::string::npos && !wholeFile) continue;  // the line may begin further back
    const std::size_t begin = before == std::string::npos ? 0 : before + 1;
    const std::size_t end = tail.find_first_of(kLineEnds, last);
    return tail.substr(begin, (end == std::string::npos ? tail.size() : end) - begin);
  }
}

bool IsWholeDSFText(const std::string& path) {
  std::error_code ec;
  // A link is never the tile's text, whatever it points at: a text elsewhere would pass for the
  // tile's, and DSFTool would write the next conversion through it.
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) return false;
  try {
    return LastLineWithText(path) == DSFResultOk;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void DeleteTileRasterFiles(const std::string& dsf) {
  std::error_code ec;
  const fs::path tile(dsf);
  const std::string tileName = tile.filename().string();
  const fs::path folder = tile.has_parent_path() ? tile.parent_path() : fs::path(".");
  std::vector<fs::path> rasters;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsTextRasterName(it->path().filename().string(), tileName) &&
        !fs::is_directory(it->symlink_status(ec))) {
      rasters.push_back(it->path());
    }
  }
  // Listed first, deleted afterwards: deleting while iterating may skip entries.
  for (const fs::path& raster : rasters) fs::remove(raster, ec);
}

void DiscardDSFText(const std::string& dsf) {
  std::error_code ec;
  fs::remove(DSFTextPath(dsf), ec);
  DeleteTileRasterFiles(dsf);
}

}  // namespace qlr
