/*
 * Records each run-context and log call as an ordered event and mimics the window's progress bar
 * and status label. LogMessage forwards to AddMessage, so both interfaces append the same Log
 * event. CheckInputs copies the live settings and paths into the run before validating, so later
 * edits to them do not reach that Generation. The log queries filter the event list afresh on each
 * call.
 */
#include "project/recording_run_context.h"

#include <algorithm>

#include "project/input_file.h"
#include "project/input_validation.h"
#include "project/program_state.h"

namespace qlr {

namespace {

// Sets only kind, text and status; the progress fields stay 0.
RecordedEvent Event(RecordedEvent::Kind kind, std::string text = {}, bool showStatus = false) {
  RecordedEvent event;
  event.kind = kind;
  event.text = std::move(text);
  event.showStatus = showStatus;
  return event;
}

}  // namespace

void RecordingRunContext::LogMessage(const std::string& text, bool showStatus) {
  AddMessage(text, showStatus);
}

void RecordingRunContext::AddMessage(const std::string& text, bool showStatus) {
  events_.push_back(Event(RecordedEvent::Kind::Log, text, showStatus));
  // Only status lines replace the label text; other lines leave the previous status showing.
  if (showStatus) status_ = StatusText(text);
}

void RecordingRunContext::SetupProgress(int position, int maximum, int step) {
  RecordedEvent event = Event(RecordedEvent::Kind::SetupProgress);
  event.position = position;
  event.maximum = maximum;
  event.step = step;
  events_.push_back(event);
  // In the order the window sets them, each clamping the position like a progress bar does.
  SetPosition(position);
  // Negative maximums become 0. With the old maximum 100, SetupProgress(150, 200, 1) leaves the
  // position at 100, because it is clamped before the maximum grows.
  maximum_ = std::max(maximum, 0);
  SetPosition(position_);
  step_ = step;
}

void RecordingRunContext::StepProgress() {
  events_.push_back(Event(RecordedEvent::Kind::StepProgress));
  // Widened to long long so that position plus step cannot overflow int before the clamp.
  SetPosition(static_cast<long long>(position_) + step_);
}

void RecordingRunContext::SetPosition(long long position) {
  position_ = static_cast<int>(std::clamp<long long>(position, 0, maximum_));
}

bool RecordingRunContext::CheckInputs(Generation& gen) {
  events_.push_back(Event(RecordedEvent::Kind::CheckInputs));
  gen.settings = settings;
  gen.paths = paths;
  // Passes itself as the log, so validation messages are recorded as events too.
  inputsValid_ = ValidateInputs(gen.settings, gen.paths, *this);
  gen.flags.InputsValid = inputsValid_;
  return inputsValid_;
}

void RecordingRunContext::ApplyInputFile(const std::string& fileName) {
  events_.push_back(Event(RecordedEvent::Kind::ApplyInputFile, fileName));
  ReadInputFile(fileName, settings, paths, *this);
}

std::vector<LogEntry> RecordingRunContext::logEntries() const {
  std::vector<LogEntry> entries;
  for (const RecordedEvent& e : events_) {
    if (e.kind == RecordedEvent::Kind::Log) entries.push_back({e.text, e.showStatus});
  }
  return entries;
}

std::vector<std::string> RecordingRunContext::logLines() const {
  std::vector<std::string> lines;
  for (const LogEntry& entry : logEntries()) lines.push_back(entry.text);
  return lines;
}

std::vector<std::string> RecordingRunContext::statusLines() const {
  std::vector<std::string> lines;
  for (const LogEntry& entry : logEntries()) {
    if (entry.showStatus) lines.push_back(entry.text);
  }
  return lines;
}

int RecordingRunContext::stepCount() const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [](const RecordedEvent& e) {
    return e.kind == RecordedEvent::Kind::StepProgress;
  }));
}

}  // namespace qlr
