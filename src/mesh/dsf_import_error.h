#pragma once
// What ends a run when a DSF tile cannot be converted or read. The message names the tile, and
// says where the tile is when it could not be given its own name back.

#include <stdexcept>

namespace qlr {

class DSFImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qlr
