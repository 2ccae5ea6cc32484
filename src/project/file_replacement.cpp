#include "project/file_replacement.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace qlr {

namespace fs = std::filesystem;

std::string TemporarySibling(const std::string& path) { return path + ".quillmere-new"; }

void MoveIntoPlace(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    throw std::runtime_error("Could not move \"" + from + "\" to \"" + to + "\": " + ec.message());
  }
}

void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace qlr
