// The main window's settings handlers: Read Input and Save Input through the window, Reset, the
// path choosers, and the change handlers of Method, Imagery Latitude, LIT only and Use Overlays.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/main_window.h"
#include "app/paths_dialog.h"
#include "app/settings_binding.h"
#include "project/project_fixtures.h"
#include "support/app_fixture.h"

using namespace qlr;
using qlr::test::AppFixture;
using qlr::test::FakeDialogs;

namespace {

// Returns the last n lines, or all of them when there are fewer. The std::min keeps the start
// iterator from going before begin(): with 1 line and n = 2, the result is that 1 line.
std::vector<std::string> Tail(const std::vector<std::string>& lines, std::size_t n) {
  return {lines.end() - static_cast<std::ptrdiff_t>(std::min(n, lines.size())), lines.end()};
}

}  // namespace

// Each slot starts from its own AppFixture, so the dialog queues, the log and the folder begin
// empty.
class SettingsHandlersTest : public QObject {
  Q_OBJECT

 private slots:
  void save_reset_and_read_give_back_the_settings_and_paths() {
    AppFixture app;
    // The names are consumed in the order the choosers open: the X-Plane folder, then DSFTool,
    // then 7za.
    app.dialogs.chosenNames = {"/xp/X-Plane 10", "/tools/DSFTool.exe", "/usr/bin/7za"};
    app.c().btnXPlanePath->click();
    app.window().pathsDialog().btnDSFToolPath->click();
    app.window().pathsDialog().btn7zipPath->click();
    const ToolPaths paths{"/xp/X-Plane 10", "/tools/DSFTool.exe", "/usr/bin/7za"};
    QCOMPARE(app.window().toolPaths(), paths);

    // The settings are shown in the controls and read back before saving, so the controls' round
    // trip is checked apart from the file's.
    ShowSettings(app.c(), test::ChangedSettings());
    const Settings before = app.window().CurrentSettings();
    QCOMPARE(before, test::ChangedSettings());

    app.dialogs.chosenNames = {app.Path("project.input")};
    app.c().btnSaveInput->click();
    // The name project.input was chosen, but the file lands as project.txt, so Save Input replaces
    // the extension with .txt.
    const std::string saved = (app.folder() / "project.txt").string();
    QVERIFY(std::filesystem::exists(saved));
    QCOMPARE(Tail(app.Log(), 2),
             (std::vector<std::string>{"Saving input file " + saved, "Input file saved"}));

    // Paths changed after saving come back from the file.
    app.dialogs.chosenNames = {"/elsewhere"};
    // The X-Plane path is changed after saving, so reading the file must restore it as well as the
    // settings.
    app.c().btnXPlanePath->click();
    app.menu().mnuReset->trigger();
    // Reset has emptied the scenery name, proving the later read really restores it.
    QCOMPARE(app.window().CurrentSettings().txtSceneryName, std::string());

    app.dialogs.chosenNames = {QString::fromStdString(saved)};
    app.menu().mnuReadInputFile->trigger();
    QCOMPARE(app.window().CurrentSettings(), before);
    QCOMPARE(app.window().toolPaths(), paths);
    QCOMPARE(app.c().txtXPlanePath->text(), QString("/xp/X-Plane 10"));
    QCOMPARE(app.c().lblStatus->text(), QString("Input file read"));
    QCOMPARE(Tail(app.Log(), 2),
             (std::vector<std::string>{"Reading input file " + saved, "Input file read"}));
    // Read Input brings the overlay flag in line with the box.
    QCOMPARE(app.window().generation().flags.UseOverlays, true);
    // PatchFlags "2" goes with UseOverlays true, and "1" with false.
    QCOMPARE(app.window().generation().flags.PatchFlags, std::string("2"));

    QCOMPARE(app.dialogs.Titles(FakeDialogs::Kind::SaveFile),
             QStringList{"Save the input file to ... (*.txt)"});
    QCOMPARE(app.dialogs.Titles(FakeDialogs::Kind::OpenFile),
             (QStringList{"Select the DSFTool executable", "Select the 7-zip executable (7za or 7zr)",
                          "Select an input file (*.txt)"}));
    // There are two folder-chooser titles, one from each X-Plane path click, including the click
    // made after saving.
    QCOMPARE(app.dialogs.Titles(FakeDialogs::Kind::SelectFolder),
             (QStringList{"Select the X-Plane folder", "Select the X-Plane folder"}));
  }

  // Answering No keeps the file and logs nothing. Answering Yes writes over it, through the menu
  // item this time instead of the button.
  void save_asks_before_overwriting() {
    AppFixture app;
    const auto file = app.folder() / "kept.txt";
    test::WriteFile(file, "keep me\n");

    app.dialogs.chosenNames = {app.Path("kept.txt")};
    app.dialogs.yesNoAnswers = {false};
    app.c().btnSaveInput->click();
    QCOMPARE(test::ReadFile(file), std::string("keep me\n"));
    QVERIFY(app.Log().empty());
    QCOMPARE(app.dialogs.Titles(FakeDialogs::Kind::YesNo), QStringList{"Overwrite?"});
    QCOMPARE(app.dialogs.Texts(FakeDialogs::Kind::YesNo),
             QStringList{"The file you selected already exists.  Overwrite it?"});

    app.dialogs.chosenNames = {app.Path("kept.txt")};
    app.dialogs.yesNoAnswers = {true};
    app.menu().mnuSaveInputFile->trigger();
    // A saved input file starts with this header line.
    QCOMPARE(test::ReadLines(file).front(), std::string("#### Quillmere Input File - v1.5 ####"));
  }

  void cancelled_choosers_change_nothing() {
    AppFixture app;
    ShowSettings(app.c(), test::ChangedSettings());
    // No names are queued, so both choosers come back empty and act as cancelled.
    app.c().btnSaveInput->click();
    app.c().btnReadInput->click();
    QCOMPARE(app.window().CurrentSettings(), test::ChangedSettings());
    QVERIFY(app.Log().empty());
    // Nothing was written, not even the paths file.
    QVERIFY(std::filesystem::is_empty(app.folder().path()));
  }

  void a_file_that_cannot_be_saved_is_reported_in_an_error_box() {
    AppFixture app;
    app.dialogs.chosenNames = {app.Path("no such folder/project.txt")};
    app.c().btnSaveInput->click();
    QCOMPARE(app.dialogs.Texts(FakeDialogs::Kind::Error).size(), 1);
    // Only one line is logged, not the pair that a successful save writes.
    QCOMPARE(app.Log().size(), std::size_t{1});
    // A failed save leaves the status label at its starting text.
    QCOMPARE(app.c().lblStatus->text(), QString("Ready ..."));
  }

  void an_input_file_that_cannot_be_read_is_reported_and_changes_nothing() {
    AppFixture app;
    // A folder named folder.txt cannot be read as an input file.
    std::filesystem::create_directory(app.folder() / "folder.txt");
    ShowSettings(app.c(), test::ChangedSettings());
    app.dialogs.chosenNames = {app.Path("folder.txt")};
    app.c().btnReadInput->click();
    QCOMPARE(app.dialogs.Texts(FakeDialogs::Kind::Error).size(), 1);
    // The failed read leaves every control as it was.
    QCOMPARE(app.window().CurrentSettings(), test::ChangedSettings());
  }

  void cancelling_the_xplane_folder_keeps_the_path_and_rewrites_the_paths_file() {
    AppFixture app;
    app.dialogs.chosenNames = {"/xp/11"};
    app.c().btnXPlanePath->click();
    // The paths file is removed so that the cancelled chooser can be seen writing it again.
    std::filesystem::remove(app.folder() / "qlrpaths.dat");

    app.c().btnXPlanePath->click();  // cancelled
    QCOMPARE(app.window().toolPaths().XPlanePath, std::string("/xp/11"));
    // The file keeps the unchanged X-Plane path, and the paths that were never chosen are written
    // with nothing after "= ".
    QCOMPARE(test::ReadLines(app.folder() / "qlrpaths.dat"),
             (std::vector<std::string>{"#### Quillmere Path Settings ####", "", "[Paths]",
                                       "Xplane = /xp/11", "DSFTool = ", "7zip = "}));
    // Each of the two clicks, chosen and cancelled, saves the paths file once.
    QCOMPARE(app.Log(), (std::vector<std::string>{"Paths file saved", "Paths file saved"}));
    QCOMPARE(app.c().lblStatus->text(), QString("Paths file saved"));
    // The chooser starts at the current path.
    QCOMPARE(app.dialogs.shown().back().start, QString("/xp/11"));
  }

  // LIT only is ticked after the changed settings are shown, so Reset has to keep it.
  void reset_keeps_lit_only_and_unticks_have_lit() {
    AppFixture app;
    ShowSettings(app.c(), test::ChangedSettings());
    app.c().chkLITonly->setChecked(true);
    app.menu().mnuReset->trigger();

    Settings expected;
    expected.cmboImageSize = 1;  // "2048"
    expected.chkLITonly = true;
    // The expected settings differ from a default Settings only in image size index 1 and LIT
    // only.
    QCOMPARE(app.window().CurrentSettings(), expected);
    // Have LIT stays disabled because LIT only is still ticked.
    QVERIFY(!app.c().chkHaveLIT->isEnabled());
    QVERIFY(app.c().chkCoverWater->isEnabled());
    QVERIFY(app.c().chkUseOverlays->isEnabled());
    QCOMPARE(app.Log(), (std::vector<std::string>{"Resetting form", "Form reset"}));
    QCOMPARE(app.c().lblStatus->text(), QString("Form reset"));
    // The reset unticked Use Overlays, and its change handler followed.
    QCOMPARE(app.window().generation().flags.PatchFlags, std::string("1"));
  }

  // Ticking LIT only ticks and locks Have LIT. Unticking it unlocks Have LIT but leaves the tick
  // in place.
  void lit_only_locks_have_lit() {
    AppFixture app;
    app.c().chkLITonly->click();
    QVERIFY(app.c().chkHaveLIT->isChecked());
    QVERIFY(!app.c().chkHaveLIT->isEnabled());
    app.c().chkLITonly->click();
    QVERIFY(app.c().chkHaveLIT->isChecked());
    QVERIFY(app.c().chkHaveLIT->isEnabled());
  }

  // Qt calls this slot first and runs the test once per row. In every row, Cover Water ends up
  // following the method, whatever its earlier tick. With draped polygons it is ticked and
  // disabled, as in "to draped poly", where it goes from unticked to ticked. With a new mesh it is
  // unticked and enabled.
  void method_and_imagery_latitude_set_cover_water_and_overlays_data() {
    QTest::addColumn<int>("startMethod");
    QTest::addColumn<bool>("changeImagery");  // otherwise the method changes
    QTest::addColumn<bool>("coverWaterBefore");
    QTest::addColumn<bool>("coverWater");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("to draped poly") << MethodNewMesh << false << false << true << false;
    QTest::newRow("back to new mesh") << MethodDrapedPoly << false << true << false << true;
    QTest::newRow("imagery with new mesh") << MethodNewMesh << true << true << false << true;
    QTest::newRow("imagery with draped poly") << MethodDrapedPoly << true << false << true << false;
  }

  void method_and_imagery_latitude_set_cover_water_and_overlays() {
    QFETCH(int, startMethod);
    QFETCH(bool, changeImagery);
    QFETCH(bool, coverWaterBefore);
    QFETCH(bool, coverWater);
    QFETCH(bool, enabled);
    AppFixture app;
    app.c().cmboMethod->setCurrentIndex(startMethod);
    app.c().chkUseOverlays->setChecked(true);
    app.c().chkCoverWater->setChecked(coverWaterBefore);
    if (changeImagery) {
      app.c().cmboImageryLatitude->setCurrentIndex(ImageryMercator);
    } else {
      // 1 - startMethod switches between method indices 0 and 1.
      app.c().cmboMethod->setCurrentIndex(1 - startMethod);
    }
    QCOMPARE(app.c().chkCoverWater->isChecked(), coverWater);
    QCOMPARE(app.c().chkCoverWater->isEnabled(), enabled);
    QCOMPARE(app.c().chkUseOverlays->isEnabled(), enabled);
    // Use Overlays stays ticked in every row, including those where it is disabled.
    QVERIFY(app.c().chkUseOverlays->isChecked());
  }

  void use_overlays_sets_the_overlay_flag() {
    AppFixture app;
    // Each click flips UseOverlays, and PatchFlags moves between "2" and "1" with it.
    app.c().chkUseOverlays->click();
    QCOMPARE(app.window().generation().flags.UseOverlays, true);
    QCOMPARE(app.window().generation().flags.PatchFlags, std::string("2"));
    app.c().chkUseOverlays->click();
    QCOMPARE(app.window().generation().flags.UseOverlays, false);
    QCOMPARE(app.window().generation().flags.PatchFlags, std::string("1"));
    // Clicking Use Overlays opens no dialog.
    QVERIFY(app.dialogs.shown().empty());
  }
};

// QTEST_MAIN builds the application and runs every private slot; the .moc include is needed
// because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SettingsHandlersTest)
#include "settings_handlers_test.moc"
