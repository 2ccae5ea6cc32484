#include "app/worker_thread.h"

#include <QMetaObject>
#include <iostream>

#include "app/batch_runner.h"
#include "app/error_report.h"
#include "app/run_host.h"
#include "project/floating_point_mode.h"
#include "project/program_state.h"

namespace qlr {

namespace {

// Gives the window time to show the start of the run before the work begins.
constexpr unsigned long SettleMilliseconds = 100;

}  // namespace

TMyThread::TMyThread(RunHost& host, Generation& gen, RunDrivers drivers,
                     std::string batchFileName, QObject* parent)
    : QThread(parent),
      host_(host),
      gen_(gen),
      drivers_(std::move(drivers)),
      batchFileName_(std::move(batchFileName)) {}

void TMyThread::HandOff(const std::function<void()>& call) {
  // This object belongs to the UI thread.
  if (QThread::currentThread() == thread()) {
    call();
    return;
  }
  std::exception_ptr error;
  QMetaObject::invokeMethod(
      this,
      [&] {
        try {
          call();
        } catch (...) {
          error = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (error) std::rethrow_exception(error);
}

void TMyThread::LogMessage(const std::string& text, bool showStatus) {
  HandOff([&] { host_.AddMessage(text, showStatus); });
}

void TMyThread::SetupProgress(int position, int maximum, int step) {
  HandOff([&] { host_.SetupProgress(position, maximum, step); });
}

void TMyThread::StepProgress() {
  HandOff([&] { host_.StepProgress(); });
}

bool TMyThread::CheckInputs(Generation& gen) {
  bool valid = false;
  HandOff([&] { valid = host_.CheckInputs(gen); });
  return valid;
}

void TMyThread::ApplyInputFile(const std::string& fileName) {
  HandOff([&] { host_.ApplyInputFile(fileName); });
}

void TMyThread::run() {
  SetFloatingPointMode();
  try {
    SetupProgress(0, 100, 1);
    msleep(SettleMilliseconds);
    // A Cancel clicked before this point belongs to no run.
    gen_.flags.CancelRequested = false;
    gen_.flags.RunError = false;
    try {
      Dispatch();
    } catch (const std::exception& error) {
      ReportError(error.what());
    } catch (...) {
      ReportError("unknown error");
    }
  } catch (const std::exception& error) {
    // Only a report that could not be handed to the window gets here; nothing is left to
    // tell but the terminal.
    std::cerr << "quillmere: " << error.what() << '\n';
  }
}

void TMyThread::Dispatch() {
  const std::string& mode = gen_.flags.RunMode;
  if (mode == "xplane") {
    drivers_.xplane(gen_, *this);
  } else if (mode == "ac3d") {
    drivers_.ac3d(gen_, *this);
  } else if (mode == "batch") {
    RunBatch(gen_, *this, batchFileName_, drivers_.xplane);
  }
}

void TMyThread::ReportError(const char* what) {
  // The log tells the user what to do; the error itself goes to the terminal, if any.
  std::cerr << "quillmere: run failed: " << what << '\n';
  gen_.flags.RunError = true;
  ReportRunError(*this);
}

}  // namespace qlr
