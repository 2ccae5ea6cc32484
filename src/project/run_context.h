#pragma once
// How a run reports. Every step that runs during a run talks to the window only through this
// interface: the window's worker thread implements it with blocking hand-offs to the UI thread,
// tests with a recorder that keeps every call in order.

#include <string>

namespace qlr {

struct Generation;

class RunContext {
 public:
  virtual ~RunContext() = default;

  // A log line; with showStatus it also goes to the status line.
  virtual void LogMessage(const std::string& text, bool showStatus) = 0;
  // Sets the progress bar's position, then its maximum, then its step.
  virtual void SetupProgress(int position, int maximum, int step) = 0;
  // Advances the progress bar by its step, held within 0 and the maximum.
  virtual void StepProgress() = 0;
  // On the UI thread: copies the window's settings and tool paths into gen.settings and
  // gen.paths, validates them (logging the first failure), stores the result in
  // gen.flags.InputsValid and returns it.
  virtual bool CheckInputs(Generation& gen) = 0;
  // On the UI thread: reads one input file into the window's settings (the batch runner's
  // hand-off).
  virtual void ApplyInputFile(const std::string& fileName) = 0;
};

}  // namespace qlr
