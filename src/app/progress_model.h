#pragma once
// The progress bar's numbers as a run drives them: the position always held within 0 and the
// maximum, and a step that StepProgress adds.

namespace qlr {

class ProgressModel {
 public:
  // Sets the position (held within the current range), then the maximum (never below 0, and
  // the position held again), then the step.
  void Setup(int position, int maximum, int step);
  // Advances the position by the step, held within 0 and the maximum.
  void Step();

  int position() const { return position_; }
  int maximum() const { return maximum_; }
  int step() const { return step_; }

 private:
  void SetPosition(long long position);

  int position_ = 0;
  int maximum_ = 100;
  int step_ = 1;
};

}  // namespace qlr
