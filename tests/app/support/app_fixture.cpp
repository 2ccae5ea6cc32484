/*
 * Builds a test main window on a fresh temporary program folder, with every dialog answered by the
 * fixture's FakeDialogs, and gives helpers to wait for runs and read the log. BlockingDriver gives
 * the window a run driver whose calls share one mutex-guarded State with the test thread. Each
 * call records what it saw and then waits until Release, so a test can act while a run is in
 * progress. SaveArtifact writes a PNG grab of a widget.
 */
#include "support/app_fixture.h"

#include <QPixmap>
#include <QTest>
#include <chrono>

#include "app/message_window.h"
#include "project/program_state.h"

namespace qlr::test {

// dialogs and folder_ are declared before window_, so both are fully built before the window is
// made from them.
AppFixture::AppFixture(RunDrivers drivers, CommandLineOptions options)
    : restoreWorkingDirectory_(std::filesystem::current_path()) {
  MainWindowOptions windowOptions;
  windowOptions.commandLine = std::move(options);
  windowOptions.programFolder = QString::fromStdString(folder_.str());
  windowOptions.drivers = std::move(drivers);
  window_ = std::make_unique<TfrmMain>(std::move(windowOptions), dialogs);
}

// Destroys the window first, while the folder, the working-directory guard and dialogs it was
// given still exist.
AppFixture::~AppFixture() { window_.reset(); }

QString AppFixture::Path(const std::string& name) const {
  return QString::fromStdString((folder_ / name).string());
}

std::vector<std::string> AppFixture::Log() { return window_->messageWindow().Lines(); }

bool AppFixture::WaitForIdle(int timeoutMs) {
  return QTest::qWaitFor([&] { return !window_->IsBusy(); }, timeoutMs);
}

RunDriver BlockingDriver::driver() {
  // The lambda holds the shared State by value, so a call still running on the worker keeps it
  // alive even if the BlockingDriver is gone.
  return [state = state_](Generation& gen, RunContext&) {
    std::unique_lock lock(state->mutex);
    ++state->started;
    state->cancelSeen = gen.flags.CancelRequested;
    state->modeSeen = gen.flags.RunMode;
    // A test that fails before it releases the run must not hang: give up after a while.
    state->released_cv.wait_for(lock, std::chrono::seconds(30), [&] { return state->released; });
  };
}

bool BlockingDriver::WaitUntilStarted(int count, int timeoutMs) {
  return QTest::qWaitFor([&] { return started() >= count; }, timeoutMs);
}

void BlockingDriver::Release() {
  {
    std::lock_guard lock(state_->mutex);
    state_->released = true;
  }
  // released is never reset, so after one Release every later call passes its wait at once. The
  // notify comes after the lock is dropped.
  state_->released_cv.notify_all();
}

int BlockingDriver::started() const {
  std::lock_guard lock(state_->mutex);
  return state_->started;
}

bool BlockingDriver::cancelSeenAtStart() const {
  std::lock_guard lock(state_->mutex);
  return state_->cancelSeen;
}

std::string BlockingDriver::modeSeenAtStart() const {
  std::lock_guard lock(state_->mutex);
  return state_->modeSeen;
}

QString SaveArtifact(QWidget& widget, const QString& fileName) {
  const QString path = QString(QUILLMERE_APP_ARTIFACT_DIR) + "/" + fileName;
  // The result of save is not checked; the path is returned either way.
  widget.grab().save(path, "PNG");
  return path;
}

}  // namespace qlr::test
