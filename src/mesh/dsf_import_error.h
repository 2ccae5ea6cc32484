#pragma once
// What ends a run when a DSF tile cannot be converted or read. The message names the tile, which
// is as it was: the import only ever reads it.

#include <stdexcept>

namespace qlr {

class DSFImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qlr
