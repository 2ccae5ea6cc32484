/*
 * Helpers for replacing a file through a sibling temporary name. CreateTemporaryFile clears that
 * name before it creates the file there. MoveIntoPlace then renames the temporary file over the
 * target, and RemoveQuietly discards a temporary file that is not wanted.
 */
#include "project/file_replacement.h"

#include <fcntl.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace qlr {

namespace fs = std::filesystem;

// A fixed suffix in the same folder: "a/b.txt" gives "a/b.txt.quillmere-new".
std::string TemporarySibling(const std::string& path) { return path + ".quillmere-new"; }

void ClearTemporaryName(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
}

int CreateTemporaryFile(const std::string& path) {
  ClearTemporaryName(path);
  // O_EXCL fails on anything that stands at the name again by now, a link included.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

void MoveIntoPlace(const std::string& from, const std::string& to) {
  std::error_code ec;
  // The error-code overload turns a failure into the exception below rather than a
  // filesystem_error.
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
