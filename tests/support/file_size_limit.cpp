#include "support/file_size_limit.h"

#include <stdexcept>

namespace qlr::test {

// Ignores SIGXFSZ first and saves the old action, so a write past the limit fails instead of
// ending the process; only then does it lower the soft limit and keep the hard one. On failure it
// puts the old action back, because no destructor runs after a constructor throws.
ScopedFileSizeLimit::ScopedFileSizeLimit(std::size_t bytes) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  if (sigaction(SIGXFSZ, &ignore, &previousAction_) != 0 ||
      getrlimit(RLIMIT_FSIZE, &previous_) != 0) {
    throw std::runtime_error("cannot set a file size limit");
  }
  rlimit limit = previous_;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
    sigaction(SIGXFSZ, &previousAction_, nullptr);
    throw std::runtime_error("cannot set a file size limit");
  }
}

// Undoes the two steps in reverse order: the limit first, then the signal action.
ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &previous_);
  sigaction(SIGXFSZ, &previousAction_, nullptr);
}

}  // namespace qlr::test
