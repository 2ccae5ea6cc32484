#pragma once
// The worker thread of a generation run, and the run context every step reports through. Each
// report is handed to the UI thread and the worker waits for it; a report made on the UI thread
// itself runs at once; an error raised on the UI thread is raised again in the worker.

#include <QThread>
#include <exception>
#include <functional>
#include <string>

#include "app/run_drivers.h"
#include "project/run_context.h"

namespace qlr {

class RunHost;
struct Generation;

class TMyThread : public QThread, public RunContext {
  Q_OBJECT

 public:
  // Create on the UI thread: the thread object belongs to it, and the hand-offs run there.
  // `batchFileName` is read in mode "batch".
  TMyThread(RunHost& host, Generation& gen, RunDrivers drivers, std::string batchFileName,
            QObject* parent = nullptr);

  void LogMessage(const std::string& text, bool showStatus) override;
  void SetupProgress(int position, int maximum, int step) override;
  void StepProgress() override;
  bool CheckInputs(Generation& gen) override;
  void ApplyInputFile(const std::string& fileName) override;

 protected:
  // The thread body (Execute): resets the progress bar, lets the window settle, clears the run
  // flags and runs the driver of the run mode; a failure ends in the general error report.
  void run() override;

 private:
  void Dispatch();
  void ReportError(const char* what);
  // Runs `call` on the UI thread and waits for it.
  void HandOff(const std::function<void()>& call);

  RunHost& host_;
  Generation& gen_;
  RunDrivers drivers_;
  std::string batchFileName_;
};

}  // namespace qlr
