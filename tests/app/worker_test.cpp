// The worker thread and run control: the progress reset and the bar, log lines in order with
// the shortened status line, the input check on the UI thread, dispatch on the run mode, the
// general error report, an error of a hand-off raised again in the worker, Cancel, and the end
// handler.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <thread>

#include "app/error_report.h"
#include "app/main_window.h"
#include "project/program_state.h"
#include "project/run_context.h"
#include "support/app_fixture.h"

using namespace qlr;
using qlr::test::AppFixture;
using qlr::test::BlockingDriver;
using qlr::test::FakeDialogs;

namespace {

// First of the two lines the general error report adds to the log; it is also expected as the
// status text.
const std::string ErrorLine = "An error occurred! See Messages for more info.";
// Second report line; one test also checks it against SendLogRequest so the two stay equal.
const std::string SendLine =
    "Please send this log to \"support@quillmere.example\" with the subject \"QLR error log\" so "
    "this problem can be analyzed and fixed.";

// Appends "part0 ", "part1 ", and so on until the length reaches 120. That gives 10 six-char parts
// plus 9 seven-char parts, 123 chars in all, ending in a blank.
std::string LongLine() {
  std::string line;
  for (int i = 0; line.size() < 120; ++i) line += "part" + std::to_string(i) + " ";
  return line;
}

}  // namespace

class WorkerTest : public QObject {
  Q_OBJECT

 private slots:
  // Checks that the driver runs off the UI thread and that its log lines arrive in order. It also
  // checks the bar's final state, the status shortening and the run mode set by the Generate
  // button.
  void reports_reach_the_window_in_order() {
    const std::string longLine = LongLine();
    std::atomic<bool> onUiThread{true};
    // onUiThread is atomic because the worker writes it while the test thread reads it afterwards.
    RunDriver driver = [&](Generation&, RunContext& ctx) {
      onUiThread = QThread::currentThread() == qApp->thread();
      ctx.LogMessage("first", false);
      // The bar starts at 5 with a maximum of 10. After the three steps below it must end at 10,
      // not above.
      ctx.SetupProgress(5, 10, 2);
      ctx.StepProgress();
      ctx.LogMessage("second", true);
      ctx.StepProgress();
      ctx.StepProgress();  // at the maximum: stays there
      ctx.LogMessage(longLine, true);
    };
    AppFixture app({driver, {}});
    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle());

    // Read only after WaitForIdle, so the worker has finished writing it.
    QVERIFY(!onUiThread);
    QCOMPARE(app.Log(), (std::vector<std::string>{"first", "second", longLine}));
    QCOMPARE(app.c().ProgressBar->value(), 10);
    QCOMPARE(app.c().ProgressBar->maximum(), 10);
    const QString status = app.c().lblStatus->text();
    // The 123-char line is cut to its first 44 chars, three dots and its last 43 chars, 90 chars
    // in all.
    QCOMPARE(status, QString::fromStdString(longLine.substr(0, 44) + "..." +
                                            longLine.substr(longLine.size() - 43)));
    QCOMPARE(app.window().generation().flags.RunMode, std::string("xplane"));
  }

  // Uses the gate to stop the run in mid-flight, so the bar can be read after the run's start has
  // reset it.
  void each_run_starts_with_an_empty_bar_of_100() {
    BlockingDriver gate;
    AppFixture app({gate.driver(), {}});
    // Declared after app, so the guard runs first and frees the blocked worker even when a check
    // returns early, before the window is destroyed.
    const auto release = qScopeGuard([&] { gate.Release(); });
    // A non-zero value set before the run, so the reset to 0 can be seen.
    app.window().SetupProgress(7, 20, 3);
    QCOMPARE(app.c().ProgressBar->value(), 7);
    app.c().btnGenerateXPlane->click();
    QVERIFY(gate.WaitUntilStarted());
    QCOMPARE(app.c().ProgressBar->value(), 0);
    QCOMPARE(app.c().ProgressBar->maximum(), 100);
    // A step from the reset bar moves it by exactly 1.
    app.window().StepProgress();
    QCOMPARE(app.c().ProgressBar->value(), 1);
  }

  // Each run mode must call its own driver with RunMode set. Batch goes through the first driver
  // with its own mode string.
  void runs_the_driver_of_the_mode() {
    std::vector<std::string> calls;
    const auto recorder = [&](const char* name) {
      // Captures calls by reference. The test thread reads it only after each WaitForIdle.
      return [&calls, name](Generation& gen, RunContext&) {
        calls.push_back(std::string(name) + ":" + gen.flags.RunMode);
      };
    };
    // The first driver serves the Generate button and batch runs; the second serves the AC3D menu
    // item.
    AppFixture app({recorder("xplane"), recorder("ac3d")});
    // A batch file holding just one empty line, to be picked by the batch chooser.
    test::WriteFile(app.folder() / "batch.txt", "\n");
    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle());
    app.menu().mnuGenerateAC3D->trigger();
    QVERIFY(app.WaitForIdle());
    // Answers the batch chooser with the file just written.
    app.dialogs.chosenNames = {app.Path("batch.txt")};
    app.menu().mnuBatch->trigger();
    QVERIFY(app.WaitForIdle());
    QCOMPARE(calls, (std::vector<std::string>{"xplane:xplane", "ac3d:ac3d", "xplane:batch"}));
  }

  // The input check runs from inside the driver on the worker, so the test can see what the run
  // received. Only the scenery name and tool path are filled, so the check must fail.
  void the_input_check_copies_the_window_settings_and_logs_the_first_failure() {
    Generation seen;
    bool valid = true;
    RunDriver driver = [&](Generation& gen, RunContext& ctx) {
      valid = ctx.CheckInputs(gen);
      seen.settings = gen.settings;
      seen.paths = gen.paths;
    };
    AppFixture app({driver, {}});
    // The folder chooser is answered with this path, so the run gets a non-empty path.
    app.dialogs.chosenNames = {"/xp"};
    app.c().btnXPlanePath->click();
    app.c().txtSceneryName->setText("Somewhere");
    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle());

    QVERIFY(!valid);
    QVERIFY(!app.window().generation().flags.InputsValid);
    // The run got a copy of the window's settings and tool paths as they were when it started.
    QCOMPARE(seen.settings, app.window().CurrentSettings());
    QCOMPARE(seen.paths, app.window().toolPaths());
    const std::string message =
        "One or more of the fields is empty, please complete the form before attempting to the "
        "generate the scenery files.";
    // The failure message must be the last log line, and the status shows it in the form
    // StatusText gives.
    QCOMPARE(app.Log().back(), message);
    QCOMPARE(app.c().lblStatus->text(), QString::fromStdString(StatusText(message)));
  }

  // A thrown exception ends the run with the two-line general report. The next run then starts
  // with RunError cleared.
  void an_error_ends_the_run_with_the_general_report() {
    int runs = 0;
    std::vector<bool> runErrorAtStart;
    RunDriver driver = [&](Generation& gen, RunContext& ctx) {
      ++runs;
      runErrorAtStart.push_back(gen.flags.RunError);
      ctx.LogMessage("step one", false);
      // Only the first run throws; the second runs to its end so the reset can be checked.
      if (runs == 1) throw std::runtime_error("the disk is full");
    };
    AppFixture app({driver, {}});
    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle());
    // The driver's own line comes first, then the two report lines; the exception's text itself is
    // not logged.
    QCOMPARE(app.Log(), (std::vector<std::string>{"step one", ErrorLine, SendLine}));
    QCOMPARE(app.c().lblStatus->text(), QString::fromStdString(ErrorLine));
    QVERIFY(app.window().generation().flags.RunError);
    QCOMPARE(SendLine, SendLogRequest());

    // The window is ready for the next run, which starts clean.
    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle());
    QCOMPARE(runs, 2);
    // Each run sees RunError false at its start, including the one after the failed run.
    QCOMPARE(runErrorAtStart, (std::vector<bool>{false, false}));
    QVERIFY(!app.window().generation().flags.RunError);
    // The log is not cleared between runs: the second run's line is added after the report.
    QCOMPARE(app.Log().back(), std::string("step one"));
  }

  // An error raised by a hand-off call made from the worker must reach the driver as an exception
  // on the worker thread. There it can be caught, and thrown again into the general report.
  void an_error_of_a_hand_off_is_raised_again_in_the_worker() {
    std::string caught;
    bool caughtOnWorker = false;
    RunDriver driver = [&](Generation&, RunContext& ctx) {
      try {
        // The working directory is the program folder, which is a folder and not an input file.
        ctx.ApplyInputFile(std::filesystem::current_path().string());  // a folder
      } catch (const std::exception& error) {
        caught = error.what();
        caughtOnWorker = QThread::currentThread() != qApp->thread();
        // Rethrows so the window's own report runs, which makes the send line the last log line.
        throw;
      }
    };
    AppFixture app({driver, {}});
    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle());
    QVERIFY(caughtOnWorker);
    QVERIFY2(caught.find("folder") != std::string::npos, caught.c_str());
    QCOMPARE(app.Log().back(), SendLine);
    QVERIFY(app.window().generation().flags.RunError);
  }

  // Cancel with no run in progress sets the flag, and the next run clears it before the driver
  // starts.
  void cancel_while_idle_is_cleared_by_the_next_run() {
    BlockingDriver gate;
    // Released up front, so every run of the gate passes straight through.
    gate.Release();
    AppFixture app({gate.driver(), {}});
    app.c().btnCancel->click();
    QVERIFY(app.window().generation().flags.CancelRequested);
    QCOMPARE(app.c().lblStatus->text(), QString("Canceling ..."));
    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle());
    QVERIFY(!gate.cancelSeenAtStart());
    // Only the cancel line is logged; the run that follows adds no cancel report.
    QCOMPARE(app.Log(), std::vector<std::string>{"Canceling ..."});
  }

  // A Cancel that arrives before the run's first hand-off must not reach the driver or produce the
  // cancel report.
  void cancel_in_the_first_moment_of_a_run_belongs_to_no_run() {
    BlockingDriver gate;
    gate.Release();
    AppFixture app({gate.driver(), {}});
    // Both clicks come before the worker's first hand-off can run.
    app.c().btnGenerateXPlane->click();
    app.c().btnCancel->click();
    QVERIFY(app.WaitForIdle());
    QVERIFY(!gate.cancelSeenAtStart());
    QCOMPARE(app.Log(), std::vector<std::string>{"Canceling ..."});
  }

  // The driver polls the cancel flag every 5 ms. Left alone it would take about 50 s, so ending
  // early shows the Cancel reached it. The end handler then logs the cancel report.
  void cancel_stops_a_driver_at_its_next_test_and_the_end_handler_reports_it() {
    std::atomic<bool> started{false};
    int testsPassed = 0;
    RunDriver driver = [&](Generation& gen, RunContext& ctx) {
      started = true;
      for (testsPassed = 0; testsPassed < 10000; ++testsPassed) {
        if (gen.flags.CancelRequested) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      ctx.LogMessage("ran to its end", true);
    };
    AppFixture app({driver, {}});
    app.c().btnGenerateXPlane->click();
    // Waits for the driver to start before cancelling, so the Cancel falls inside the run.
    QVERIFY(QTest::qWaitFor([&] { return started.load(); }));
    app.c().btnCancel->click();
    QVERIFY(app.WaitForIdle());
    QVERIFY(testsPassed < 10000);
    // The click logs "Canceling ..." and the end handler adds the cancel report. "ran to its end"
    // must be absent.
    QCOMPARE(app.Log(), (std::vector<std::string>{"Canceling ...", "File generation canceled by user!"}));
    QCOMPARE(app.c().lblStatus->text(), QString("File generation canceled by user!"));
  }

  // The end handler must empty the run's definition lines and tables once the run is over.
  void the_end_handler_releases_the_run_tables() {
    RunDriver driver = [](Generation& gen, RunContext&) {
      gen.DefLines = {"TERRAIN_DEF terrain/a.ter"};
      gen.tables.DSFLines.LoadText("I\n800\n");
      gen.tables.FinalGoodTris.resize(3);
    };
    AppFixture app({driver, {}});
    // Set up before the click so the runFinished signal cannot be missed.
    QSignalSpy finished(&app.window(), &TfrmMain::runFinished);
    app.c().btnGenerateXPlane->click();
    QVERIFY(finished.wait(10000));
    const Generation& gen = app.window().generation();
    QVERIFY(gen.DefLines.empty());
    QVERIFY(gen.tables.DSFLines.empty());
    QVERIFY(gen.tables.FinalGoodTris.empty());
    // Busy is checked after the signal, so the run is over by the time the end signal comes.
    QVERIFY(!app.window().IsBusy());
  }
};

// Generates main() with the application object the window needs.
QTEST_MAIN(WorkerTest)
#include "worker_test.moc"
