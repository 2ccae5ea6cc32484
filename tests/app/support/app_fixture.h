#pragma once
// A main window on a fresh, empty program folder, answered by FakeDialogs; the working
// directory (which the window makes its program folder) is put back afterwards.

#include <QString>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/command_line.h"
#include "app/run_drivers.h"
#include "support/fake_dialogs.h"
#include "support/test_files.h"

namespace qlr::test {

class AppFixture {
 public:
  explicit AppFixture(RunDrivers drivers = {}, CommandLineOptions options = {});
  ~AppFixture();

  TfrmMain& window() { return *window_; }
  const MainWindowControls& c() const { return window_->controls(); }
  const MainMenu& menu() const { return window_->menu(); }
  // The program folder (also the working directory while the fixture lives).
  const TempDir& folder() const { return folder_; }
  QString Path(const std::string& name) const;

  // The Message Log's lines.
  std::vector<std::string> Log();
  // Waits (serving the event loop) until no run is going; false after the timeout.
  bool WaitForIdle(int timeoutMs = 60000);

  FakeDialogs dialogs;

 private:
  TempDir folder_;
  ScopedChdir restoreWorkingDirectory_;
  std::unique_ptr<TfrmMain> window_;
};

// A driver that stops in the middle of its run until the test lets it go on, so that a test can
// act while a run is going. It notes what it saw when it started.
class BlockingDriver {
 public:
  RunDriver driver();

  // Waits (serving the event loop) until `count` calls have started.
  bool WaitUntilStarted(int count = 1, int timeoutMs = 10000);
  // Lets the waiting call and every later one go on.
  void Release();

  int started() const;
  bool cancelSeenAtStart() const;
  std::string modeSeenAtStart() const;

 private:
  struct State {
    mutable std::mutex mutex;
    std::condition_variable released_cv;
    bool released = false;
    int started = 0;
    bool cancelSeen = false;
    std::string modeSeen;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Saves a picture of a widget into the test build folder; returns its path.
QString SaveArtifact(QWidget& widget, const QString& fileName);

}  // namespace qlr::test
