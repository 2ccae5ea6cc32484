/*
 * Tells whether anything, a non-folder or a folder stands at a path. Each test reads the path's
 * status once and follows links. An empty path, or a status that cannot be read, answers false.
 */
#include "project/file_checks.h"

#include <filesystem>
#include <system_error>

namespace qlr {

namespace fs = std::filesystem;

namespace {

// With the error-code overload a failure gives a status that fs::exists and fs::is_directory both
// read as false.
fs::file_status Status(const std::string& path) {
  std::error_code ec;
  return fs::status(path, ec);
}

}  // namespace

bool PathExists(const std::string& path) { return !path.empty() && fs::exists(Status(path)); }

bool FileExists(const std::string& path) {
  const fs::file_status status = Status(path);
  return !path.empty() && fs::exists(status) && !fs::is_directory(status);
}

bool DirectoryExists(const std::string& path) {
  return !path.empty() && fs::is_directory(Status(path));
}

}  // namespace qlr
