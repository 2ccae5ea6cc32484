// Real generations through the window's worker thread over a generated X-Plane 11 installation,
// with the stand-in DSFTool behind the wine shim: a draped-polygon run of the sample input, a
// new-mesh run and its Cancel, an AC3D run and its Cancel, and a command-line batch of three
// input files.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <set>

#include "app/main_window.h"
#include "app/paths_dialog.h"
#include "output/ac3d_driver.h"
#include "output/xplane_driver.h"
#include "platform/tool_process.h"
#include "support/app_fixture.h"

using namespace qlr;
using qlr::test::AppFixture;
namespace fs = std::filesystem;

namespace {

const std::string Separator = "-------------------------------------";
const std::string SampleInput = std::string(QUILLMERE_SOURCE_DIR) + "/sample/quillmere-sample.txt";

QString Tool(const char* name) { return QString(QUILLMERE_TOOLS_DIR) + "/" + name; }

// Writes the sample installation: the two DSF tiles the sample area touches. Started through
// the program's own runner: QProcess starts programs with a clone() that qemu-user refuses, so
// it cannot start anything from the i386 build running under qemu-i386.
bool MakeInstallation(const fs::path& xplane) {
  const Command command = {{Tool("make-sample-xplane").toStdString()}, {"--output"}, {xplane.string()},
                           {"--version"}, {"11"}, {"--triangles"}, {"400"}};
  return ToolProcess().Run(command) == 0;
}

// Points the window at the installation, the stand-in DSFTool and 7za through its choosers.
void ChoosePaths(AppFixture& app, const fs::path& xplane) {
  app.dialogs.chosenNames = {QString::fromStdString(xplane.string()), Tool("dsftool"), "/usr/bin/7za"};
  app.c().btnXPlanePath->click();
  app.window().pathsDialog().btnDSFToolPath->click();
  app.window().pathsDialog().btn7zipPath->click();
}

// A window with the real drivers over a freshly generated installation, its paths chosen, and
// the tools folder first on PATH.
struct InstalledApp {
  explicit InstalledApp(CommandLineOptions options = {})
      : app({GenerateXPlane, GenerateAC3D}, std::move(options)) {}

  bool Install() {
    if (!MakeInstallation(xplane)) return false;
    ChoosePaths(app, xplane);
    return true;
  }

  test::ScopedPathPrepend toolsOnPath{QUILLMERE_TOOLS_DIR};
  AppFixture app;
  fs::path xplane = app.folder() / "X-Plane 11";
};

std::set<std::string> FilesUnder(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).string());
  }
  return files;
}

// The sample input with one line replaced.
std::string SampleWith(const std::string& line, const std::string& replacement) {
  std::string text = test::ReadFile(SampleInput);
  text.replace(text.find(line), line.size(), replacement);
  return text;
}

std::string WithSceneryName(const std::string& name) {
  return SampleWith("Scenery = QuillmereSample", "Scenery = " + name);
}

// Reads the sample into the window as a new-mesh run.
void PrepareNewMeshRun(AppFixture& app) {
  test::WriteFile(app.folder() / "new-mesh.txt", SampleWith("Method = 2", "Method = 1"));
  app.dialogs.chosenNames = {app.Path("new-mesh.txt")};
  app.c().btnReadInput->click();
}

// The positions the progress bar took, without repeats.
std::set<int> Positions(const QSignalSpy& spy) {
  std::set<int> positions;
  for (const QList<QVariant>& change : spy) positions.insert(change.at(0).toInt());
  return positions;
}

// Clicks Cancel at the bar's first move. That move comes from inside the first tile's import,
// while the worker waits for the window: Cancel lands in the middle of that step.
void CancelAtTheFirstProgress(AppFixture& app) {
  QObject::connect(app.c().ProgressBar, &QProgressBar::valueChanged, app.c().btnCancel,
                   [&app](int value) {
                     if (value > 0 && !app.window().generation().flags.CancelRequested) {
                       app.c().btnCancel->click();
                     }
                   });
}

long CountStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
}

}  // namespace

class RealGenerationTest : public QObject {
  Q_OBJECT

 private slots:
  void a_draped_polygon_run_of_the_sample_through_the_window() {
    InstalledApp installed;
    QVERIFY(installed.Install());
    AppFixture& app = installed.app;
    const fs::path& xplane = installed.xplane;
    app.dialogs.chosenNames = {QString::fromStdString(SampleInput)};
    app.c().btnReadInput->click();
    // A name long enough that the closing line is shortened in the status line.
    const std::string name = "QuillmereSampleWithAVeryLongSceneryNameForTheStatusLine";
    app.c().txtSceneryName->setText(QString::fromStdString(name));
    const std::size_t logBefore = app.Log().size();
    app.window().SetupProgress(30, 50, 1);

    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle(120000));

    // The run reset the bar; the draped-polygon writers leave it alone.
    QCOMPARE(app.c().ProgressBar->value(), 0);
    QCOMPARE(app.c().ProgressBar->maximum(), 100);

    // The run's lines arrived in their order.
    const std::vector<std::string> log = app.Log();
    const std::vector<std::string> run(log.begin() + static_cast<std::ptrdiff_t>(logBefore), log.end());
    const std::vector<std::string> expectedStart = {
        "Getting the DSF file list", "Number of DSF files to process = 2"};
    QVERIFY(run.size() > 6);
    QCOMPARE(std::vector<std::string>(run.begin(), run.begin() + 2), expectedStart);
    const auto method = std::find(run.begin(), run.end(), "Generating X-Plane files via Method 2");
    QVERIFY(method != run.end());
    QCOMPARE(*(method - 1), Separator);
    QCOMPARE(*(method + 1), std::string("Writing POL files"));
    QCOMPARE(CountStartingWith(run, "New overlay DSF "), 2L);
    const std::string& done = run[run.size() - 2];
    QVERIFY2(done.starts_with("Done in 0h:0m:"), done.c_str());
    QVERIFY(done.size() > 90);
    QCOMPARE(run.back(), Separator);

    // The status line shows the closing line shortened.
    QCOMPARE(app.c().lblStatus->text(),
             QString::fromStdString(done.substr(0, 44) + "..." + done.substr(done.size() - 43)));

    const fs::path scenery = xplane / "Custom Scenery" / name;
    const std::set<std::string> files = FilesUnder(scenery);
    QCOMPARE(files.size(), std::size_t{10});
    QVERIFY(files.count("Earth nav data/+30-090/+33-090.dsf"));
    QVERIFY(files.count("Earth nav data/+30-090/+33-089.dsf"));
    QVERIFY(files.count("polygons/" + name + "_4_2.pol"));
    QVERIFY(!app.window().generation().flags.RunError);
    test::SaveArtifact(app.window(), "main_window_after_run.png");
  }

  void a_new_mesh_run_moves_the_progress_bar() {
    InstalledApp installed;
    QVERIFY(installed.Install());
    AppFixture& app = installed.app;
    PrepareNewMeshRun(app);

    QSignalSpy progress(app.c().ProgressBar, &QProgressBar::valueChanged);
    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle(120000));

    const std::set<int> positions = Positions(progress);
    QVERIFY2(positions.size() > 10, qPrintable(QString::number(positions.size())));
    const std::vector<std::string> log = app.Log();
    QVERIFY(std::find(log.begin(), log.end(), "Generating X-Plane files via Method 1") != log.end());
    QCOMPARE(CountStartingWith(log, "Done in "), 1L);
    QCOMPARE(log.back(), Separator);
    QVERIFY(!app.window().generation().flags.RunError);
    // Both tiles were rebuilt, with one terrain per image.
    const fs::path scenery = installed.xplane / "Custom Scenery/QuillmereSample";
    QVERIFY(fs::is_regular_file(scenery / "Earth nav data/+30-090/+33-090.dsf"));
    QVERIFY(fs::is_regular_file(scenery / "Earth nav data/+30-090/+33-089.dsf"));
    QVERIFY(fs::is_regular_file(scenery / "terrain/QuillmereSample_4_2.ter"));
    QCOMPARE(CountStartingWith(log, "New DSF "), 2L);
    QCOMPARE(CountStartingWith(log, "  An error occurred"), 0L);
  }

  void cancel_stops_a_new_mesh_run_at_its_next_step() {
    InstalledApp installed;
    QVERIFY(installed.Install());
    AppFixture& app = installed.app;
    PrepareNewMeshRun(app);

    CancelAtTheFirstProgress(app);
    app.c().btnGenerateXPlane->click();
    QVERIFY(app.WaitForIdle(120000));

    const std::vector<std::string> log = app.Log();
    QCOMPARE(CountStartingWith(log, "Canceling ..."), 1L);
    // The first tile's import ran to its end; no later step started.
    QCOMPARE(CountStartingWith(log, "Finding triangles within DSF 1"), 1L);
    QCOMPARE(CountStartingWith(log, "Sorting triangles"), 0L);
    QCOMPARE(CountStartingWith(log, "Reading DSF 2"), 0L);
    QCOMPARE(CountStartingWith(log, "Done in "), 0L);
    QCOMPARE(log.back(), std::string("File generation canceled by user!"));
    QCOMPARE(app.c().lblStatus->text(), QString("File generation canceled by user!"));
    QVERIFY(!app.window().generation().flags.RunError);
  }

  void an_ac3d_run_writes_one_model_per_tile_into_the_program_folder() {
    InstalledApp installed;
    QVERIFY(installed.Install());
    AppFixture& app = installed.app;
    app.dialogs.chosenNames = {QString::fromStdString(SampleInput)};
    app.c().btnReadInput->click();
    const std::size_t logBefore = app.Log().size();

    app.menu().mnuGenerateAC3D->trigger();
    QVERIFY(app.WaitForIdle(120000));

    QCOMPARE(app.window().generation().flags.RunMode, std::string("ac3d"));
    const std::vector<std::string> log = app.Log();
    const std::vector<std::string> run(log.begin() + static_cast<std::ptrdiff_t>(logBefore),
                                       log.end());
    const auto generating = std::find(run.begin(), run.end(), "Generating AC3D file(s)");
    QVERIFY(generating != run.end());
    QCOMPARE(*(generating - 1), Separator);
    for (const char* tile : {"1", "2"}) {
      const std::string model = std::string("QuillmereSample_DSF") + tile + "_AC3D.ac";
      const auto writing =
          std::find(run.begin(), run.end(), std::string("Writing AC3D file ") + tile);
      QVERIFY(writing != run.end());
      QCOMPARE(*(writing + 1), std::string("AC3D file ") + tile + " = " + model);
    }
    const std::string done = "Done! The AC3D file is located in the program directory.";
    QCOMPARE(run[run.size() - 2], done);
    QCOMPARE(run.back(), Separator);
    QCOMPARE(app.c().lblStatus->text(), QString::fromStdString(done));

    // The models lie in the program's folder; the scenery folder is not made.
    for (const char* tile : {"1", "2"}) {
      const std::vector<std::string> model = test::ReadLines(
          app.folder() / (std::string("QuillmereSample_DSF") + tile + "_AC3D.ac"));
      QVERIFY(model.size() > 20);
      QCOMPARE(model.front(), std::string("AC3Db"));
      QVERIFY(std::count(model.begin(), model.end(), "SURF 0x20") > 0);
    }
    const std::vector<std::string> first =
        test::ReadLines(app.folder() / "QuillmereSample_DSF1_AC3D.ac");
    QVERIFY(std::find(first.begin(), first.end(), "texture QuillmereSample_1_1.dds") !=
            first.end());
    QVERIFY(!fs::exists(installed.xplane / "Custom Scenery" / "QuillmereSample"));
    QVERIFY(!app.window().generation().flags.RunError);
  }

  void cancel_stops_an_ac3d_run_at_its_next_step() {
    InstalledApp installed;
    QVERIFY(installed.Install());
    AppFixture& app = installed.app;
    app.dialogs.chosenNames = {QString::fromStdString(SampleInput)};
    app.c().btnReadInput->click();

    CancelAtTheFirstProgress(app);
    app.menu().mnuGenerateAC3D->trigger();
    QVERIFY(app.WaitForIdle(120000));

    const std::vector<std::string> log = app.Log();
    QCOMPARE(CountStartingWith(log, "Canceling ..."), 1L);
    QCOMPARE(CountStartingWith(log, "Finding triangles within DSF 1"), 1L);
    QCOMPARE(CountStartingWith(log, "Reading the raw (SRTM) elevation data"), 0L);
    QCOMPARE(CountStartingWith(log, "Writing AC3D file"), 0L);
    QCOMPARE(CountStartingWith(log, "Done! "), 0L);
    QCOMPARE(log.back(), std::string("File generation canceled by user!"));
    QVERIFY(!fs::exists(app.folder() / "QuillmereSample_DSF1_AC3D.ac"));
    QVERIFY(!app.window().generation().flags.RunError);
  }

  void a_command_line_batch_of_three_input_files() {
    InstalledApp installed(ParseCommandLine({"-b", "batch.txt"}));
    QVERIFY(installed.Install());
    AppFixture& app = installed.app;
    const fs::path& xplane = installed.xplane;
    // Draped polygons twice, then a new mesh.
    const std::vector<std::string> names = {"First", "Second", "Third"};
    std::string batch;
    for (const std::string& name : names) {
      std::string input = WithSceneryName(name);
      if (name == "Third") input.replace(input.find("Method = 2"), 10, "Method = 1");
      test::WriteFile(app.folder() / (name + ".txt"), input);
      batch += name + ".txt\n";
    }
    test::WriteFile(app.folder() / "batch.txt", batch);

    app.window().show();
    QVERIFY(QTest::qWaitFor([&] { return app.window().IsBusy(); }));
    QVERIFY(app.WaitForIdle(180000));

    const std::vector<std::string> log = app.Log();
    std::vector<std::string> done;
    for (const std::string& line : log) {
      if (line.starts_with("Done in ")) done.push_back(line);
    }
    QCOMPARE(done.size(), std::size_t{3});
    for (std::size_t i = 0; i < names.size(); ++i) {
      QVERIFY2(done[i].ends_with("\"Custom Scenery\\" + names[i] + "\\textures\""), done[i].c_str());
      QVERIFY(fs::exists(xplane / "Custom Scenery" / names[i] / "Earth nav data/+30-090/+33-089.dsf"));
    }
    QVERIFY(fs::exists(xplane / "Custom Scenery/Third/terrain/Third_4_2.ter"));
    QVERIFY(!fs::exists(xplane / "Custom Scenery/Second/terrain"));
    QVERIFY(!app.window().generation().flags.RunError);
  }
};

QTEST_MAIN(RealGenerationTest)
#include "real_generation_test.moc"
