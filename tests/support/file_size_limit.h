#pragma once
// A full disk, for one test: while the object lives, no file of this process may grow past the
// given size (the system's file size limit), and a write beyond it fails with EFBIG instead of
// ending the process. Child processes inherit the limit, so tests that start outside programs
// must not hold one.

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace qlr::test {

class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(std::size_t bytes);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  struct sigaction previousAction_ {};
};

}  // namespace qlr::test
