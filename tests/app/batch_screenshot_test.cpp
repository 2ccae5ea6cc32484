// The picture a script asks for: taken when the first run has ended, then the window closes.

#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/batch_screenshot.h"
#include "app/main_window.h"
#include "project/run_context.h"
#include "support/app_fixture.h"

using namespace qlr;
using qlr::test::AppFixture;

class BatchScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  // The driver runs during the run and checks whether shot.png exists yet, so a false result
  // proves the picture was taken only after the run ended.
  void saves_the_window_when_the_first_run_ends_and_closes_it() {
    bool shotBeforeRunEnded = true;
    // Set after the fixture is built, because the driver has to exist before AppFixture takes it;
    // the driver only dereferences it once the run starts.
    AppFixture* fixture = nullptr;
    RunDriver driver = [&](Generation&, RunContext& ctx) {
      ctx.LogMessage("working", true);
      shotBeforeRunEnded = std::filesystem::exists(fixture->folder() / "shot.png");
    };
    AppFixture app({driver, {}});
    fixture = &app;
    ScreenshotAfterFirstRun(app.window(), app.Path("shot.png"));
    app.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.window()));

    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle());
    QVERIFY(!shotBeforeRunEnded);
    QImage shot(app.Path("shot.png"));
    // The saved image has the window's size, and the window is hidden afterwards because taking
    // the screenshot closes it.
    QCOMPARE(shot.size(), app.window().size());
    QVERIFY(!app.window().isVisible());
  }
};

QTEST_MAIN(BatchScreenshotTest)
#include "batch_screenshot_test.moc"
