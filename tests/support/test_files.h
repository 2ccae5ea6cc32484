#pragma once
// Helpers for tests that touch the file system: a temporary folder removed afterwards, a scoped
// change of the working directory, and whole-file (and whole-tree) reads and writes.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qlr::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Makes a folder the working directory for the lifetime of the object.
class ScopedChdir {
 public:
  explicit ScopedChdir(const std::filesystem::path& dir);
  ~ScopedChdir();
  ScopedChdir(const ScopedChdir&) = delete;
  ScopedChdir& operator=(const ScopedChdir&) = delete;

 private:
  std::filesystem::path previous_;
};

// Puts a folder first on PATH for the lifetime of the object (the tools folder, so that "wine"
// finds the shim), and restores PATH afterwards.
class ScopedPathPrepend {
 public:
  explicit ScopedPathPrepend(const std::string& folder);
  ~ScopedPathPrepend();
  ScopedPathPrepend(const ScopedPathPrepend&) = delete;
  ScopedPathPrepend& operator=(const ScopedPathPrepend&) = delete;

 private:
  bool hadPath_ = false;
  std::string oldPath_;
};

// Writes text to a file as it stands (creating parent folders).
void WriteFile(const std::filesystem::path& path, const std::string& text);
// The whole file as bytes; throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// The lines of a file (LF line ends removed).
std::vector<std::string> ReadLines(const std::filesystem::path& path);

// Every file below a folder with its bytes, by path relative to the folder: what a run may not
// change, compared before and after.
using FileTree = std::map<std::string, std::string>;
FileTree ReadFileTree(const std::filesystem::path& folder);

}  // namespace qlr::test
