// The main window's side of a run: starting it, the hand-offs the worker makes, Cancel, and the
// end handler.

#include <QCoreApplication>
#include <QProgressBar>
#include <algorithm>

#include "app/file_names.h"
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "app/worker_thread.h"
#include "project/input_validation.h"

namespace qlr {

void TfrmMain::btnGenerateXPlaneClick() {
  if (RefuseWhenBusy()) return;
  StartRun("xplane");
}

void TfrmMain::mnuGenerateAC3DClick() {
  if (RefuseWhenBusy()) return;
  StartRun("ac3d");
}

void TfrmMain::mnuBatchClick() {
  if (RefuseWhenBusy()) return;
  const QString chosen =
      dialogs_.OpenFile(this, QStringLiteral("Select a batch input file (*.txt)"), "*.txt", {});
  if (chosen.isEmpty()) return;
  BatchFileName = LocalFileName(chosen);
  StartRun("batch");
}

void TfrmMain::StartCommandLineBatch() {
  if (RefuseWhenBusy()) return;
  BatchFileName = options_.commandLine.BatchFileName;
  if (BatchFileName.empty()) {
    dialogs_.ShowMessage(this, EmptyBatchNameMessage);
    return;
  }
  StartRun("batch");
}

void TfrmMain::StartRun(const std::string& mode) {
  gen_.flags.RunMode = mode;
  MyThread = new TMyThread(*this, gen_, options_.drivers, BatchFileName);
  connect(MyThread, &QThread::finished, this, &TfrmMain::TerminateThread);
  MyThread->start();
}

void TfrmMain::btnCancelClick() {
  gen_.flags.CancelRequested = true;
  AddMessage(CancelingMessage, true);
}

void TfrmMain::TerminateThread() {
  if (gen_.flags.CancelRequested) AddMessage(CanceledMessage, true);
  gen_.ReleaseRunTables();
  MyThread->wait();
  MyThread->deleteLater();
  MyThread = nullptr;
  emit runFinished();
  if (closeWhenRunEnds_) close();
}

void TfrmMain::StopRunAndWait() {
  TMyThread* thread = MyThread;
  if (thread == nullptr) return;
  gen_.flags.CancelRequested = true;
  disconnect(thread, nullptr, this, nullptr);
  // The worker may be waiting for a hand-off: keep serving them until it has stopped.
  while (!thread->wait(10)) QCoreApplication::processEvents();
  delete thread;
  MyThread = nullptr;
}

void TfrmMain::SetupProgress(int position, int maximum, int step) {
  progress_.Setup(position, maximum, step);
  ShowProgress();
}

void TfrmMain::StepProgress() {
  progress_.Step();
  ShowProgress();
}

void TfrmMain::ShowProgress() {
  // A bar whose range is 0..0 would show a busy animation instead of an empty bar.
  c_.ProgressBar->setRange(0, std::max(progress_.maximum(), 1));
  c_.ProgressBar->setValue(progress_.position());
}

bool TfrmMain::CheckInputs(Generation& gen) {
  gen.settings = CurrentSettings();
  gen.paths = paths_;
  gen.flags.InputsValid = ValidateInputs(gen.settings, gen.paths, *this);
  return gen.flags.InputsValid;
}

}  // namespace qlr
