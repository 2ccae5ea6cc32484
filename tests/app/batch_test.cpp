// Batches from the menu and the command line: one generation per line with that line's input
// file applied first, an empty line running the previous settings again, the overlay flag kept,
// a failed generation ending the batch quietly, and a missing batch file or an unreadable input
// file ending it through the general error report.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <mutex>

#include "app/main_window.h"
#include "project/program_state.h"
#include "project/run_context.h"
#include "support/app_fixture.h"

using namespace qlr;
using qlr::test::AppFixture;
using qlr::test::FakeDialogs;

namespace {

// Expected as the last log line of the general error report; see the missing batch file and
// unreadable input file tests.
const std::string SendLine =
    "Please send this log to \"support@quillmere.example\" with the subject \"QLR error log\" so "
    "this problem can be analyzed and fixed.";

// The scenery of the input files is incomplete, so each input check logs this.
const std::string EmptyFields =
    "One or more of the fields is empty, please complete the form before attempting to the "
    "generate the scenery files.";

// Checks its inputs as a real generation does, and notes the scenery name and overlay flags of
// the copy it works on.
struct NotingDriver {
  // One entry per generation, in run order, taken from the copy of the generation the driver
  // receives.
  std::vector<std::string> names;
  std::vector<std::string> patchFlags;
  std::string failOn;  // a generation of this scenery name fails

  // The lambda captures this, so each NotingDriver is declared before the fixture that runs it and
  // outlives it.
  RunDriver driver() {
    return [this](Generation& gen, RunContext& ctx) {
      ctx.CheckInputs(gen);
      names.push_back(gen.settings.txtSceneryName);
      patchFlags.push_back(gen.flags.PatchFlags);
      // The throw comes after the noting, so the failing generation's name is still recorded.
      if (gen.settings.txtSceneryName == failOn) throw std::runtime_error("generation failed");
    };
  }
};

// The file sets only the scenery name and the overlay flag, so CheckInputs logs EmptyFields for
// every generation that reads one.
void WriteInput(const AppFixture& app, const std::string& file, const std::string& scenery,
                bool useOverlays = false) {
  test::WriteFile(app.folder() / file, "[Names]\nScenery = " + scenery +
                                           "\n[Other]\nUseOverlays = " +
                                           (useOverlays ? "yes" : "no") + "\n");
}

}  // namespace

class BatchTest : public QObject {
  Q_OBJECT

 private slots:
  // The command-line batch starts by itself once the window shows, so the test first waits for
  // busy and then for idle.
  void command_line_batch_applies_each_file_before_its_generation() {
    NotingDriver noting;
    test::TempDir unused;
    AppFixture app({noting.driver(), {}}, ParseCommandLine({"--batch=batch.txt"}));
    WriteInput(app, "a.txt", "Alpha");
    WriteInput(app, "b.txt", "Beta");
    WriteInput(app, "c.txt", "Gamma");
    // Relative names resolve in the program's folder; CR LF and a last line without an end.
    test::WriteFile(app.folder() / "batch.txt", "a.txt\r\nb.txt\r\nc.txt");
    app.window().show();
    QVERIFY(QTest::qWaitFor([&] { return app.window().IsBusy(); }));
    QVERIFY(app.WaitForIdle());

    QCOMPARE(noting.names, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    // Each file gives three log lines (reading, read, and the EmptyFields complaint), so three
    // files give nine.
    QCOMPARE(app.Log(), (std::vector<std::string>{
                            "Reading input file a.txt", "Input file read", EmptyFields,
                            "Reading input file b.txt", "Input file read", EmptyFields,
                            "Reading input file c.txt", "Input file read", EmptyFields}));
    // After the batch the window keeps the settings of the last file.
    QCOMPARE(app.c().txtSceneryName->text(), QString("Gamma"));
    QVERIFY(!app.window().generation().flags.RunError);
  }

  void an_empty_line_runs_the_previous_settings_again() {
    NotingDriver noting;
    AppFixture app({noting.driver(), {}});
    WriteInput(app, "a.txt", "Alpha");
    WriteInput(app, "b.txt", "Beta");
    // The blank second line runs a.txt's settings again, giving Alpha twice before Beta.
    test::WriteFile(app.folder() / "batch.txt", "a.txt\n\nb.txt\n");
    app.dialogs.chosenNames = {app.Path("batch.txt")};
    app.menu().mnuBatch->trigger();
    QVERIFY(app.WaitForIdle());
    QCOMPARE(noting.names, (std::vector<std::string>{"Alpha", "Alpha", "Beta"}));
    QCOMPARE(app.dialogs.Titles(FakeDialogs::Kind::OpenFile),
             QStringList{"Select a batch input file (*.txt)"});
    // The batch chooser is the first dialog shown, and its filter is *.txt.
    QCOMPARE(app.dialogs.shown().front().filter, QString("*.txt"));
  }

  void an_empty_batch_file_runs_nothing() {
    NotingDriver noting;
    AppFixture app({noting.driver(), {}});
    test::WriteFile(app.folder() / "batch.txt", "");
    app.dialogs.chosenNames = {app.Path("batch.txt")};
    app.menu().mnuBatch->trigger();
    // Even an empty batch makes the window busy at first; it then goes idle with no generation and
    // no log line.
    QVERIFY(app.window().IsBusy());
    QVERIFY(app.WaitForIdle());
    QVERIFY(noting.names.empty());
    QVERIFY(app.Log().empty());
  }

  // No chosen name is queued, so the chooser is cancelled and the window never becomes busy.
  void a_cancelled_batch_chooser_starts_nothing() {
    NotingDriver noting;
    AppFixture app({noting.driver(), {}});
    app.menu().mnuBatch->trigger();
    QVERIFY(!app.window().IsBusy());
  }

  // b.txt says no to overlays, yet all three generations see PatchFlags "1" and the box stays
  // checked; the only dialog shown is the batch chooser.
  void the_batch_keeps_the_overlay_flag_it_started_with_and_does_not_stop_to_say_so() {
    NotingDriver noting;
    AppFixture app({noting.driver(), {}});
    WriteInput(app, "a.txt", "Alpha", true);
    WriteInput(app, "b.txt", "Beta", false);
    WriteInput(app, "c.txt", "Gamma", true);
    test::WriteFile(app.folder() / "batch.txt", "a.txt\nb.txt\nc.txt\n");
    app.dialogs.chosenNames = {app.Path("batch.txt")};
    app.menu().mnuBatch->trigger();
    QVERIFY(app.WaitForIdle());
    QCOMPARE(noting.patchFlags, (std::vector<std::string>{"1", "1", "1"}));
    QVERIFY(app.c().chkUseOverlays->isChecked());
    QCOMPARE(app.window().generation().flags.PatchFlags, std::string("1"));
    QCOMPARE(app.dialogs.shown().size(), std::size_t{1});  // the batch chooser only
  }

  // Beta throws after its inputs are checked, so Alpha and Beta log three lines each (six in all),
  // Gamma never runs, and RunError is set with no further line after EmptyFields.
  void a_failed_generation_ends_the_batch_after_that_file_without_a_message() {
    NotingDriver noting;
    noting.failOn = "Beta";
    AppFixture app({noting.driver(), {}});
    WriteInput(app, "a.txt", "Alpha");
    WriteInput(app, "b.txt", "Beta");
    WriteInput(app, "c.txt", "Gamma");
    test::WriteFile(app.folder() / "batch.txt", "a.txt\nb.txt\nc.txt\n");
    app.dialogs.chosenNames = {app.Path("batch.txt")};
    app.menu().mnuBatch->trigger();
    QVERIFY(app.WaitForIdle());
    QCOMPARE(noting.names, (std::vector<std::string>{"Alpha", "Beta"}));
    QVERIFY(app.window().generation().flags.RunError);
    QCOMPARE(app.Log().back(), EmptyFields);
    QCOMPARE(app.Log().size(), std::size_t{6});
  }

  void a_missing_batch_file_ends_in_the_general_error_report() {
    NotingDriver noting;
    // The short option with a name that does not exist in the program's folder; the log holds only
    // the two lines of the general error report.
    AppFixture app({noting.driver(), {}}, ParseCommandLine({"-b", "missing.txt"}));
    app.window().show();
    QVERIFY(QTest::qWaitFor([&] { return app.window().IsBusy(); }));
    QVERIFY(app.WaitForIdle());
    QVERIFY(noting.names.empty());
    QCOMPARE(app.Log(), (std::vector<std::string>{"An error occurred! See Messages for more info.",
                                                  SendLine}));
    QVERIFY(app.window().generation().flags.RunError);
  }

  // A directory named folder.txt cannot be read as an input file, so the batch stops on the second
  // line and the third line's a.txt never runs again.
  void an_input_file_that_cannot_be_read_ends_the_batch_in_the_general_error_report() {
    NotingDriver noting;
    AppFixture app({noting.driver(), {}});
    WriteInput(app, "a.txt", "Alpha");
    std::filesystem::create_directory(app.folder() / "folder.txt");
    test::WriteFile(app.folder() / "batch.txt", "a.txt\nfolder.txt\na.txt\n");
    app.dialogs.chosenNames = {app.Path("batch.txt")};
    app.menu().mnuBatch->trigger();
    QVERIFY(app.WaitForIdle());
    QCOMPARE(noting.names, std::vector<std::string>{"Alpha"});
    QCOMPARE(app.Log().back(), SendLine);
  }
};

QTEST_MAIN(BatchTest)
#include "batch_test.moc"
