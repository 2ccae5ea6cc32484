/*
 * Turns walk positions into progress-bar steps of about one hundredth of the text.
 */
#include "mesh/import_progress.h"

#include <algorithm>
#include <climits>

#include "project/run_context.h"

namespace qlr {

namespace {
constexpr int kMaximum = 99;
}

ImportProgress::ImportProgress(std::size_t lineCount, RunContext& ctx)
    : ctx_(ctx),
      linesPerPosition_(std::max<std::size_t>(1, lineCount == 0 ? 0 : (lineCount - 1) / 100)) {}

void ImportProgress::Passed(std::size_t next) {
  const std::size_t p = next / linesPerPosition_;
  if (p <= position_) return;
  position_ = p;
  ctx_.SetupProgress(static_cast<int>(std::min<std::size_t>(p, INT_MAX)), kMaximum, 1);
}

}  // namespace qlr
