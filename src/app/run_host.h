#pragma once
// The window's side of a run: what the worker hands to the UI thread. Every call runs on the UI
// thread while the worker waits.

#include <string>

#include "project/message_log.h"

namespace qlr {

struct Generation;

class RunHost : public MessageLog {
 public:
  // Progress bar: position, then maximum, then step.
  virtual void SetupProgress(int position, int maximum, int step) = 0;
  virtual void StepProgress() = 0;
  // Takes the run's copy of the settings and tool paths and validates it (see RunContext).
  virtual bool CheckInputs(Generation& gen) = 0;
  // Reads one input file into the window's settings (a batch's hand-off).
  virtual void ApplyInputFile(const std::string& fileName) = 0;
};

}  // namespace qlr
