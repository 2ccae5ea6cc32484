/*
 * File-system helpers for tests. Each scoped class saves what it changes in its constructor and
 * puts it back in its destructor.
 */
#include "support/test_files.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qlr::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "quillmere-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable string, and it
  // becomes the path only once the call succeeds.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of a destructor; the same
  // holds for returning to the old folder below.
  fs::remove_all(path_, ec);
}

ScopedChdir::ScopedChdir(const fs::path& dir) : previous_(fs::current_path()) {
  fs::current_path(dir);
}

ScopedChdir::~ScopedChdir() {
  std::error_code ec;
  fs::current_path(previous_, ec);
}

ScopedPathPrepend::ScopedPathPrepend(const std::string& folder) {
  if (const char* old = getenv("PATH")) {
    hadPath_ = true;
    oldPath_ = old;
  }
  // When PATH was unset, the folder goes before /usr/bin:/bin, and the destructor unsets PATH
  // again instead of keeping that default.
  setenv("PATH", (folder + ":" + (hadPath_ ? oldPath_ : std::string("/usr/bin:/bin"))).c_str(), 1);
}

ScopedPathPrepend::~ScopedPathPrepend() {
  if (hadPath_) setenv("PATH", oldPath_.c_str(), 1);
  else unsetenv("PATH");
}

void WriteFile(const fs::path& path, const std::string& text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // Binary mode writes the bytes without line-end translation, and trunc replaces any earlier
  // content.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out << text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(path));
  // getline splits on LF only, so a CR before it stays in the line; a last line without LF is
  // still returned.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

FileTree ReadFileTree(const fs::path& folder) {
  FileTree files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      // Keys are paths relative to the folder, so trees in different places compare equal when
      // their contents match. Folders and other entries that are not regular files are skipped.
      files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
    }
  }
  return files;
}

}  // namespace qlr::test
