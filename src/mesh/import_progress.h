#pragma once
// The progress bar while the import walks a tile's text: about a hundred positions over the
// text, handed over only when they grow. The bar was set to 0..99 before the walk; near the
// end of the text a position can pass 99 (up to the number of lines for short texts) and is
// handed over all the same.

#include <cstddef>

namespace qlr {

class RunContext;

class ImportProgress {
 public:
  ImportProgress(std::size_t lineCount, RunContext& ctx);

  // After a pass of the walk, with the line the next pass looks at.
  void Passed(std::size_t next);

 private:
  RunContext& ctx_;
  std::size_t linesPerPosition_;
  std::size_t position_ = 0;
};

}  // namespace qlr
