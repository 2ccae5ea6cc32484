// While a run is going, every request that would start a run, read, save or reset the settings,
// choose the X-Plane folder, open the tool-paths dialog or change the overlay flag only shows
// "Please wait until the current operation is complete"; the other handlers act as usual, and
// closing the window waits for the run to stop.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <atomic>
#include <functional>

#include "app/main_window.h"
#include "app/message_window.h"
#include "app/paths_dialog.h"
#include "project/program_state.h"
#include "project/run_context.h"
#include "support/app_fixture.h"

using namespace qlr;
using qlr::test::AppFixture;
using qlr::test::BlockingDriver;
using qlr::test::FakeDialogs;

namespace {

// One guarded request: name labels a failure, act makes the request, and unchanged checks that it
// had no effect beyond the message.
struct Case {
  const char* name;
  std::function<void(AppFixture&)> act;
  // True when the request had no effect beyond the message.
  std::function<bool(AppFixture&)> unchanged;
};

// For requests whose only visible effect would be a dialog, where the one-dialog check already
// covers them.
bool Always(AppFixture&) { return true; }

}  // namespace

class BusyTest : public QObject {
  Q_OBJECT

 private slots:
  void guarded_requests_only_show_the_busy_message() {
    // A second driver is given so the test can show that the AC3D menu never starts it.
    BlockingDriver xplane;
    BlockingDriver ac3d;
    AppFixture app({xplane.driver(), ac3d.driver()});
    // Lets the blocked driver go even when a check fails and the test returns early.
    const auto release = qScopeGuard([&] { xplane.Release(); });
    app.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.window()));
    app.c().txtSceneryName->setText("Kept");

    // This first run blocks in the driver and keeps the window busy for every case below.
    app.c().btnGenerateXPlane->click();
    QVERIFY(xplane.WaitUntilStarted());
    QVERIFY(app.window().IsBusy());

    const std::vector<Case> cases = {
        {"Generate X-Plane button", [](AppFixture& a) { a.c().btnGenerateXPlane->click(); },
         [&](AppFixture&) { return xplane.started() == 1; }},
        {"Generate X-Plane menu", [](AppFixture& a) { a.menu().mnuGenerateXPlane->trigger(); },
         [&](AppFixture&) { return xplane.started() == 1; }},
        {"Generate AC3D menu", [](AppFixture& a) { a.menu().mnuGenerateAC3D->trigger(); },
         [&](AppFixture&) { return ac3d.started() == 0; }},
        {"Read Input button", [](AppFixture& a) { a.c().btnReadInput->click(); }, Always},
        {"Read From File menu", [](AppFixture& a) { a.menu().mnuReadInputFile->trigger(); }, Always},
        {"Save Input button", [](AppFixture& a) { a.c().btnSaveInput->click(); }, Always},
        {"Save To File menu", [](AppFixture& a) { a.menu().mnuSaveInputFile->trigger(); }, Always},
        {"Reset menu", [](AppFixture& a) { a.menu().mnuReset->trigger(); },
         [](AppFixture& a) { return a.c().txtSceneryName->text() == "Kept"; }},
        {"Batch menu", [](AppFixture& a) { a.menu().mnuBatch->trigger(); }, Always},
        {"X-Plane Path button", [](AppFixture& a) { a.c().btnXPlanePath->click(); },
         [](AppFixture& a) { return !std::filesystem::exists(a.folder() / "qlrpaths.dat"); }},
        {"Paths menu", [](AppFixture& a) { a.menu().mnuPaths->trigger(); },
         [](AppFixture& a) { return !a.window().pathsDialog().isVisible(); }},
        {"Use Overlays box", [](AppFixture& a) { a.c().chkUseOverlays->click(); },
         [](AppFixture& a) {
           // The click still checks the box on screen, but the generation's UseOverlays and
           // PatchFlags must not follow it.
           return a.c().chkUseOverlays->isChecked() && !a.window().generation().flags.UseOverlays &&
                  a.window().generation().flags.PatchFlags == "1";
         }},
        {"click on the background",
         [](AppFixture& a) { QTest::mouseClick(a.window().centralWidget(), Qt::LeftButton, {}, QPoint(2, 2)); },
         Always},
    };
    // The dialogs are cleared before each case, so each case must show exactly one dialog, and
    // that dialog is the busy message.
    for (const Case& c : cases) {
      app.dialogs.clear();
      c.act(app);
      QVERIFY2(app.dialogs.Texts(FakeDialogs::Kind::Message) ==
                   QStringList{"Please wait until the current operation is complete"},
               c.name);
      QVERIFY2(app.dialogs.shown().size() == 1, c.name);
      QVERIFY2(c.unchanged(app), c.name);
    }
    // None of the guarded requests writes to the log.
    QVERIFY(app.Log().empty());

    xplane.Release();
    QVERIFY(app.WaitForIdle());
    // Once idle the same requests work again.
    app.dialogs.clear();
    QTest::mouseClick(app.window().centralWidget(), Qt::LeftButton, {}, QPoint(2, 2));
    app.c().chkUseOverlays->click();
    QVERIFY(app.dialogs.shown().empty());
    // The second click, made while idle, shows no dialog, and PatchFlags reads "1".
    QCOMPARE(app.window().generation().flags.PatchFlags, std::string("1"));
  }

  // Control changes, the About and message windows, the DSFTool chooser in the paths dialog, the
  // log chooser and Cancel still act while the run blocks.
  void other_handlers_act_during_a_run() {
    BlockingDriver xplane;
    AppFixture app({xplane.driver(), {}});
    const auto release = qScopeGuard([&] { xplane.Release(); });
    app.menu().mnuGenerateXPlane->trigger();
    QVERIFY(xplane.WaitUntilStarted());

    // Mercator imagery clears the water box; the draped-poly method then sets it again and
    // disables the overlay box.
    app.c().chkCoverWater->setChecked(true);
    app.c().cmboImageryLatitude->setCurrentIndex(ImageryMercator);
    QVERIFY(!app.c().chkCoverWater->isChecked());
    app.c().cmboMethod->setCurrentIndex(MethodDrapedPoly);
    QVERIFY(app.c().chkCoverWater->isChecked());
    QVERIFY(!app.c().chkUseOverlays->isEnabled());
    app.c().chkLITonly->click();
    QVERIFY(app.c().chkHaveLIT->isChecked() && !app.c().chkHaveLIT->isEnabled());

    app.menu().mnuAbout->trigger();
    app.menu().mnuShowMessages->trigger();
    QVERIFY(app.window().messageWindow().isVisible());
    // The queued name answers the DSFTool chooser, and choosing it saves the paths file, which
    // gives the first expected log line.
    app.dialogs.chosenNames = {"/tools/DSFTool.exe"};
    app.window().pathsDialog().btnDSFToolPath->click();
    QCOMPARE(app.window().toolPaths().DSFToolPath, std::string("/tools/DSFTool.exe"));
    app.window().messageWindow().btnSaveLog->click();  // cancelled chooser
    app.c().btnCancel->click();
    QVERIFY(app.window().generation().flags.CancelRequested);

    QVERIFY(app.dialogs.Texts(FakeDialogs::Kind::Message).isEmpty());
    QCOMPARE(app.dialogs.Texts(FakeDialogs::Kind::About).size(), 1);
    QCOMPARE(app.dialogs.Titles(FakeDialogs::Kind::SaveFile),
             QStringList{"Save the log file to ... (*.txt)"});
    QCOMPARE(app.c().lblStatus->text(), QString("Canceling ..."));

    xplane.Release();
    QVERIFY(app.WaitForIdle());
    // Cancel only sets a request; "canceled by user" is logged once the released driver returns.
    QCOMPARE(app.Log(), (std::vector<std::string>{"Paths file saved", "Canceling ...",
                                                  "File generation canceled by user!"}));
  }

  void closing_during_a_run_waits_for_the_run_to_stop() {
    BlockingDriver xplane;
    AppFixture app({xplane.driver(), {}});
    const auto release = qScopeGuard([&] { xplane.Release(); });
    app.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.window()));
    app.c().btnGenerateXPlane->click();
    QVERIFY(xplane.WaitUntilStarted());

    // Exit during a run only requests a cancel and keeps the window open; the window closes only
    // after the run has ended.
    app.menu().mnuExit->trigger();
    // Gives the event loop time to act, so a window still visible afterwards shows that the close
    // was held back.
    QTest::qWait(50);
    QVERIFY(app.window().isVisible());
    QVERIFY(app.window().IsBusy());
    QVERIFY(app.window().generation().flags.CancelRequested);
    QCOMPARE(app.c().lblStatus->text(), QString("Canceling ..."));

    xplane.Release();
    QVERIFY(app.WaitForIdle());
    QTRY_VERIFY(!app.window().isVisible());
    QCOMPARE(app.Log().back(), std::string("File generation canceled by user!"));
  }

  void a_window_destroyed_during_a_run_stops_the_run_first() {
    std::atomic<bool> started{false};
    std::atomic<bool> stopped{false};
    // Loops until it sees the cancel flag, so stopped being true after the block shows that
    // destroying the fixture cancelled the run and waited for it.
    RunDriver driver = [&](Generation& gen, RunContext& ctx) {
      started = true;
      // Keeps handing reports to the window until the cancel flag is seen.
      while (!gen.flags.CancelRequested) ctx.StepProgress();
      stopped = true;
    };
    {
      AppFixture app({driver, {}});
      app.c().btnGenerateXPlane->click();
      QVERIFY(QTest::qWaitFor([&] { return started.load(); }));
    }
    QVERIFY(stopped);
  }

  // A manual run is already blocking when the command-line batch is due, so the batch only shows
  // the busy message; the one run that starts is the xplane run.
  void the_command_line_batch_waits_for_no_run() {
    BlockingDriver xplane;
    AppFixture app({xplane.driver(), {}}, ParseCommandLine({"-b", "list.txt"}));
    const auto release = qScopeGuard([&] { xplane.Release(); });
    app.c().btnGenerateXPlane->click();
    app.window().show();
    QTRY_COMPARE(app.dialogs.Texts(FakeDialogs::Kind::Message),
                 QStringList{"Please wait until the current operation is complete"});
    xplane.Release();
    QVERIFY(app.WaitForIdle());
    QCOMPARE(xplane.started(), 1);
    QCOMPARE(xplane.modeSeenAtStart(), std::string("xplane"));
  }
};

QTEST_MAIN(BusyTest)
#include "busy_test.moc"
