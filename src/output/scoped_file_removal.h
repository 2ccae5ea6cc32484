#pragma once
// A text that is only the way to a DSF goes on every way out of the step that made it: after
// the conversion, and also when the step ends with an error.

#include <string>
#include <utility>

#include "project/file_replacement.h"

namespace qlr {

class ScopedFileRemoval {
 public:
  explicit ScopedFileRemoval(std::string path) : path_(std::move(path)) {}
  ~ScopedFileRemoval() { RemoveQuietly(path_); }
  ScopedFileRemoval(const ScopedFileRemoval&) = delete;
  ScopedFileRemoval& operator=(const ScopedFileRemoval&) = delete;

 private:
  std::string path_;
};

}  // namespace qlr
