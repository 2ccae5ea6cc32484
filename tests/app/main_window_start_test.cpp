// Program start: the caption for the debug options, the working directory, the paths file, the
// values the window opens with, and the command-line batch with an empty name.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/main_window.h"
#include "app/paths_dialog.h"
#include "support/app_fixture.h"

using namespace qlr;
using qlr::test::AppFixture;
using qlr::test::FakeDialogs;

class MainWindowStartTest : public QObject {
  Q_OBJECT

 private slots:
  // Batch options leave the caption unchanged, and with both debug options SID comes before DEBUG
  // whatever their order.
  void caption_and_debug_flags_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("sid");
    QTest::addColumn<bool>("dbg");
    QTest::newRow("none") << QStringList{} << "Quillmere" << false << false;
    QTest::newRow("sid") << QStringList{"-sid"} << "Quillmere - SID" << true << false;
    QTest::newRow("dbg") << QStringList{"--dbg"} << "Quillmere - DEBUG" << false << true;
    QTest::newRow("both, dbg first") << QStringList{"-dbg", "--sid"} << "Quillmere - SID - DEBUG" << true << true;
    QTest::newRow("batch does not show") << QStringList{"-b", "x.txt"} << "Quillmere" << false << false;
  }

  void caption_and_debug_flags() {
    QFETCH(QStringList, args);
    QFETCH(QString, caption);
    QFETCH(bool, sid);
    QFETCH(bool, dbg);
    std::vector<std::string> list;
    for (const QString& arg : args) list.push_back(arg.toStdString());
    // The fixture gets no drivers, because no run is started here.
    AppFixture app({}, ParseCommandLine(list));
    QCOMPARE(app.window().windowTitle(), caption);
    QCOMPARE(app.window().generation().flags.SingleImageDebug, sid);
    QCOMPARE(app.window().generation().flags.DebugOutput, dbg);
  }

  void start_makes_the_program_folder_the_working_directory_and_reads_the_paths_file() {
    test::TempDir folder;
    test::WriteFile(folder / "qlrpaths.dat",
                    "#### Quillmere Path Settings ####\n\n[Paths]\nXplane = /opt/X-Plane 11\n"
                    "DSFTool = /opt/tools/DSFTool.exe\n7zip = /usr/bin/7za\n");
    // Restores the test's working directory afterwards, because building the window changes it.
    const test::ScopedChdir restore(std::filesystem::current_path());
    test::FakeDialogs dialogs;
    MainWindowOptions options;
    options.programFolder = QString::fromStdString(folder.str());
    // Built directly rather than through AppFixture, so the program folder is this temporary
    // folder that holds the paths file.
    TfrmMain window(options, dialogs);

    // canonical resolves links in the temporary path, so it compares equal to current_path.
    QCOMPARE(std::filesystem::current_path(), std::filesystem::canonical(folder.path()));
    // Each key of the [Paths] section lands in its field, with blanks inside the value kept; the
    // DSFTool field is read-only, and reading the file shows no dialog.
    QCOMPARE(window.controls().txtXPlanePath->text(), QString("/opt/X-Plane 11"));
    QCOMPARE(window.pathsDialog().txtDSFToolPath->text(), QString("/opt/tools/DSFTool.exe"));
    QCOMPARE(window.pathsDialog().txt7zipPath->text(), QString("/usr/bin/7za"));
    QVERIFY(window.pathsDialog().txtDSFToolPath->isReadOnly());
    QVERIFY(dialogs.shown().empty());
  }

  void without_a_paths_file_the_paths_stay_empty() {
    AppFixture app;
    QCOMPARE(app.window().toolPaths(), ToolPaths{});
    QVERIFY(app.c().txtXPlanePath->text().isEmpty());
    // Starting without a paths file does not create one.
    QVERIFY(!std::filesystem::exists(app.folder() / "qlrpaths.dat"));
  }

  void a_program_folder_that_cannot_be_entered_is_reported_and_the_window_still_opens() {
    test::TempDir folder;
    const test::ScopedChdir restore(std::filesystem::current_path());
    test::FakeDialogs dialogs;
    MainWindowOptions options;
    // A folder that does not exist gives exactly one error dialog, empty paths and the plain
    // caption, and the window is still built.
    options.programFolder = QString::fromStdString((folder / "missing").string());
    TfrmMain window(options, dialogs);
    QCOMPARE(dialogs.Texts(FakeDialogs::Kind::Error).size(), 1);
    QCOMPARE(window.toolPaths(), ToolPaths{});
    QCOMPARE(window.windowTitle(), QString("Quillmere"));
  }

  void opens_with_the_initial_settings() {
    AppFixture app;
    // A fresh window's settings equal a default-constructed Settings.
    QCOMPARE(app.window().CurrentSettings(), Settings{});
    QCOMPARE(app.c().cmboImageSize->currentText(), QString("1024"));
    // The image-size list holds 13 entries, with 1024 selected.
    QCOMPARE(app.c().cmboImageSize->count(), 13);
    QCOMPARE(app.c().cmboLayerGroup->currentText(), QString("taxiways"));
    QCOMPARE(app.c().cmboLayerOffset->currentText(), QString("-1"));
    QCOMPARE(app.c().cmboVersion->currentText(), QString("11"));
    QCOMPARE(app.c().cmboImageType->currentText(), QString("DDS"));
    QCOMPARE(app.c().lblStatus->text(), QString("Ready ..."));
    QVERIFY(!app.c().cmboMethod->isEditable());
    QVERIFY(app.c().txtXPlanePath->isReadOnly());
    QCOMPARE(app.c().txtXPlanePath->focusPolicy(), Qt::ClickFocus);
    QVERIFY(!app.window().IsBusy());
  }

  void read_input_has_the_focus_when_the_window_shows() {
    AppFixture app;
    app.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.window()));
    app.window().activateWindow();
    // QTRY_ polls because the focus arrives through the event loop after activation.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(app.c().btnReadInput));
    test::SaveArtifact(app.window(), "main_window.png");
  }

  void command_line_batch_with_an_empty_name_shows_a_message_and_starts_nothing() {
    // Released in advance, so any run that started would not block; started() then shows that none
    // began.
    test::BlockingDriver driver;
    driver.Release();
    AppFixture app({driver.driver(), {}}, ParseCommandLine({"-dbg", "-b"}));
    app.window().show();
    QTRY_COMPARE(app.dialogs.Texts(FakeDialogs::Kind::Message),
                 QStringList{"You entered an empty batch file name"});
    // Waits so that a late start would show up as a busy window or a started driver.
    QTest::qWait(200);
    QVERIFY(!app.window().IsBusy());
    QCOMPARE(driver.started(), 0);
    QVERIFY(app.Log().empty());
  }
};

QTEST_MAIN(MainWindowStartTest)
#include "main_window_start_test.moc"
