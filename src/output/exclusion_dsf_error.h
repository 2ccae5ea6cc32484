#pragma once
// What ends a run when a tile's existing beach-exclusion DSF cannot be read back: the exclusions
// of earlier runs would be lost by writing the file anew, so the run stops and the file is left
// as it was. The message names the file.

#include <stdexcept>

namespace qlr {

class ExclusionDSFError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qlr
