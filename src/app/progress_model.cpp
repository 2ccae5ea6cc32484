/*
 * Keeps a progress position and a step, always clamped to 0 through the maximum.
 */
#include "app/progress_model.h"

#include <algorithm>

namespace qlr {

void ProgressModel::Setup(int position, int maximum, int step) {
  SetPosition(position);
  // A negative maximum becomes 0, which pins the position at 0.
  maximum_ = std::max(maximum, 0);
  SetPosition(position_);
  step_ = step;
}

// Adds in long long so a large step cannot overflow int before clamping, e.g. position 95 with
// step 10 and maximum 100 gives 100.
void ProgressModel::Step() { SetPosition(static_cast<long long>(position_) + step_); }

void ProgressModel::SetPosition(long long position) {
  // Any value below 0 becomes 0, and any value above maximum_ becomes maximum_.
  position_ = static_cast<int>(std::clamp<long long>(position, 0, maximum_));
}

}  // namespace qlr
