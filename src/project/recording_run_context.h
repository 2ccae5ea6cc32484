#pragma once
// A run context and log that stand for the window: it holds the window's live settings and tool
// paths, keeps every call in order and simulates the progress bar and the status line. Tests of
// every module, the benchmark and the tools run the steps with it.

#include <string>
#include <vector>

#include "project/message_log.h"
#include "project/run_context.h"
#include "project/settings.h"
#include "project/tool_paths.h"

namespace qlr {

struct LogEntry {
  std::string text;
  bool showStatus = false;

  bool operator==(const LogEntry&) const = default;
};

struct RecordedEvent {
  enum class Kind { Log, SetupProgress, StepProgress, CheckInputs, ApplyInputFile };

  Kind kind = Kind::Log;
  std::string text;         // Log: the line; ApplyInputFile: the file name
  bool showStatus = false;  // Log
  int position = 0;         // SetupProgress
  int maximum = 0;          // SetupProgress
  int step = 0;             // SetupProgress

  bool operator==(const RecordedEvent&) const = default;
};

class RecordingRunContext : public RunContext, public MessageLog {
 public:
  // The window's live values: CheckInputs copies them into the run, ApplyInputFile reads an
  // input file into them.
  Settings settings;
  ToolPaths paths;

  void LogMessage(const std::string& text, bool showStatus) override;
  void AddMessage(const std::string& text, bool showStatus) override;
  void SetupProgress(int position, int maximum, int step) override;
  void StepProgress() override;
  bool CheckInputs(Generation& gen) override;
  void ApplyInputFile(const std::string& fileName) override;

  const std::vector<RecordedEvent>& events() const { return events_; }
  // Every log line with its status flag, in order.
  std::vector<LogEntry> logEntries() const;
  // Every log line, in order.
  std::vector<std::string> logLines() const;
  // The lines logged with the status line, in order.
  std::vector<std::string> statusLines() const;
  // What the status label shows now (shortened as the window shortens it).
  const std::string& status() const { return status_; }

  // The simulated progress bar.
  int progressPosition() const { return position_; }
  int progressMaximum() const { return maximum_; }
  int progressStep() const { return step_; }
  int stepCount() const;

  // The result of the last CheckInputs.
  bool inputsValid() const { return inputsValid_; }

  // Forgets the recorded events (the settings, paths and progress bar stay).
  void clearEvents() { events_.clear(); }

 private:
  void SetPosition(long long position);

  std::vector<RecordedEvent> events_;
  std::string status_;
  int position_ = 0;
  int maximum_ = 100;
  int step_ = 1;
  bool inputsValid_ = false;
};

}  // namespace qlr
