// Every caption, hint, menu item and dialog text of the main window, the tool-paths dialog and
// the Message Log, byte for byte. A typo in any of them, or one blank too few where a text has
// two, fails here.

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/main_window.h"
#include "app/message_window.h"
#include "app/paths_dialog.h"
#include "support/app_fixture.h"

using namespace qlr;
using qlr::test::AppFixture;
using qlr::test::FakeDialogs;

namespace {

// Picks which top-level widget a row's object is searched in.
enum class Window { Main, Paths, MessageLog };

// Any value other than Paths or MessageLog falls to the main window itself.
QWidget& WindowOf(AppFixture& app, Window window) {
  switch (window) {
    case Window::Paths: return app.window().pathsDialog();
    case Window::MessageLog: return app.window().messageWindow();
    default: return app.window();
  }
}

// The window, object and property that identify one checked text, plus the label used for rows
// with no object.
struct TextRow {
  Window window;
  const char* object;    // object name; empty for the window itself
  const char* property;  // "text", "toolTip", "title" (menus) or "windowTitle"
  const char* name;      // the row's name when it is the window's own
};

// Shared first lines of the scenery-name and method hints, each used by both a label and its
// field.
const char* const kSceneryFirstLine = "No spaces (Ex: KSTF, Starkville, quillmere)";
const char* const kMethodHint1 =
    "(1) New mesh: Reconstructs the original X-Plane mesh and maps the images to it (recommended).";
const char* const kMethodHint2 =
    "(2) Draped Poly: Uses draped polygons to lay the images on top of the underlying terrain "
    "(less-efficient).";

// A hint of two pieces shown on two lines, and one of two pieces with an empty line between.
QString TwoLines(const char* first, const char* second) { return QString(first) + "\n" + second; }
// A blank line separates the pieces: two newlines, against the single newline of TwoLines.
QString TwoParagraphs(const char* first, const char* second) {
  return QString(first) + "\n\n" + second;
}

// One row of the caption test: where to read the text and the exact string it must equal.
struct ExpectedText {
  TextRow row;
  QString expected;
};

// Built fresh on each call. The data function and the test function both index into it, so the
// order of rows must be the same every time.
std::vector<ExpectedText> Rows() {
  const Window M = Window::Main;
  // The same two-line hint is expected on both image-count labels and both image-count fields.
  const QString imageCount =
      TwoLines("Max is unlimited, but be careful.", "Your computer must be able to handle it.");
  // The second piece keeps two blanks after "area." because the comparison is byte for byte.
  const QString latitude = TwoParagraphs(
      "(1) Linear: Uses a linear variation in latitude across the scenery area (most likely, "
      "recommended)",
      "(2) Mercator: Uses a mercator projection of latitude across the scenery area.  Could help "
      "the latitude alignment depending on how you got your images.");
  // One hint for the LOD label, both sub-labels and both fields.
  const QString lod = "If you're not sure what these do, see the help file before changing.";
  const QString layerGroup = TwoLines(
      "Which layer group do you want the images to be in?",
      "This determines what your images are on top of and what's on top of your images.");
  // Each coordinate hint is expected on both the label and the field of the same side, so the two
  // must stay equal.
  const QString north = TwoLines("Northern Latitude.", "Ex: 33.878534");
  const QString south = TwoLines("Southern Latitude.", "Ex: 33.612474");
  const QString west = TwoLines("Western Longitude.", "Ex: -88.643745");
  // The X and Y start hints are shared between each label and its field.
  const QString xHint = "The number of the first image in the X direction (west to east).";
  const QString yHint = "The number of the first image in the Y direction (south to north).";
  // The offset hint is read from both the label and the layer-offset combo box.
  const QString offset = "The offset in meters of your images above or below the selected layer group.";
  const QString size = "Select the size (in pixels) of your images.";
  const QString version = "Select which version of X-Plane you are using.";
  const QString type = "Select which type of image you are using.";
  // Shared by the coordinates label and its combo box.
  const QString coordinates = "What are your input coordinates based on?";

  // Where a label and its field differ, the rows spell each text out on its own rather than
  // sharing a variable. One example is the east-longitude field, which expects the two pieces
  // joined with no newline. Another is the method combo, which uses TwoParagraphs against the
  // label's TwoLines. Menus are read through "title" and actions through "text".
  return {
      {{M, "", "windowTitle", "main window"}, "Quillmere"},
      {{M, "lblSceneryName", "text", ""}, "What do you want the scenery name to be?"},
      {{M, "lblSceneryName", "toolTip", ""},
       TwoLines(kSceneryFirstLine, "This will also be the prefix for your terrain and photo files.")},
      {{M, "txtSceneryName", "toolTip", ""},
       TwoLines(kSceneryFirstLine, "This also MUST be the prefix for your terrain and photo files.")},
      {{M, "lblLonImages", "text", ""}, "How many images are in your scenery from west to east?"},
      {{M, "lblLonImages", "toolTip", ""}, imageCount},
      {{M, "txtLonImages", "toolTip", ""}, imageCount},
      {{M, "lblLatImages", "text", ""}, "How many images are in your scenery from south to north?"},
      {{M, "lblLatImages", "toolTip", ""}, imageCount},
      {{M, "txtLatImages", "toolTip", ""}, imageCount},
      {{M, "lblImageStart", "text", ""}, "Image # Start:"},
      {{M, "lblImageStart", "toolTip", ""},
       "Use these fields if you wish to start your image numbering with an offset."},
      {{M, "lblXstart", "text", ""}, "X:"},
      {{M, "lblXstart", "toolTip", ""}, xHint},
      {{M, "txtXstart", "toolTip", ""}, xHint},
      {{M, "lblYstart", "text", ""}, "Y:"},
      {{M, "lblYstart", "toolTip", ""}, yHint},
      {{M, "txtYstart", "toolTip", ""}, yHint},
      {{M, "lblImageryLatitude", "text", ""}, "Imagery Latitude:"},
      {{M, "lblImageryLatitude", "toolTip", ""}, latitude},
      {{M, "cmboImageryLatitude", "toolTip", ""}, latitude},
      {{M, "lblCoordinates", "text", ""}, "Enter the coordinates of the:"},
      {{M, "lblCoordinates", "toolTip", ""}, coordinates},
      {{M, "cmboCoordinates", "toolTip", ""}, coordinates},
      {{M, "lblLatNorth", "text", ""}, "North"},
      {{M, "lblLatNorth", "toolTip", ""}, north},
      {{M, "txtLatNorth", "toolTip", ""}, north},
      {{M, "lblLatSouth", "text", ""}, "South"},
      {{M, "lblLatSouth", "toolTip", ""}, south},
      {{M, "txtLatSouth", "toolTip", ""}, south},
      {{M, "lblLonWest", "text", ""}, "West"},
      {{M, "lblLonWest", "toolTip", ""}, west},
      {{M, "txtLonWest", "toolTip", ""}, west},
      {{M, "lblLonEast", "text", ""}, "East"},
      {{M, "lblLonEast", "toolTip", ""}, TwoLines("Eastern Longitude.", "Ex: -88.423985")},
      {{M, "txtLonEast", "toolTip", ""}, "Eastern Longitude.Ex: -88.423985"},
      {{M, "lblMethod", "text", ""}, "Method:"},
      {{M, "lblMethod", "toolTip", ""}, TwoLines(kMethodHint1, kMethodHint2)},
      {{M, "cmboMethod", "toolTip", ""}, TwoParagraphs(kMethodHint1, kMethodHint2)},
      {{M, "lblImageSize", "text", ""}, "Image Size:"},
      {{M, "lblImageSize", "toolTip", ""}, size},
      {{M, "cmboImageSize", "toolTip", ""}, size},
      {{M, "lblVersion", "text", ""}, "X-Plane Version:"},
      {{M, "lblVersion", "toolTip", ""}, version},
      {{M, "cmboVersion", "toolTip", ""}, version},
      {{M, "lblImageType", "text", ""}, "Image Type:"},
      {{M, "lblImageType", "toolTip", ""}, type},
      {{M, "cmboImageType", "toolTip", ""}, type},
      {{M, "lblLOD", "text", ""}, "Level of Detail"},
      {{M, "lblLOD", "toolTip", ""}, lod},
      {{M, "lblNearLOD", "text", ""}, "Near"},
      {{M, "lblNearLOD", "toolTip", ""}, lod},
      {{M, "txtNearLOD", "toolTip", ""}, lod},
      {{M, "lblFarLOD", "text", ""}, "Far"},
      {{M, "lblFarLOD", "toolTip", ""}, lod},
      {{M, "txtFarLOD", "toolTip", ""}, lod},
      {{M, "lblLayerGroup", "text", ""}, "Layer group:"},
      {{M, "lblLayerGroup", "toolTip", ""}, layerGroup},
      {{M, "cmboLayerGroup", "toolTip", ""}, layerGroup},
      {{M, "lblLayerOffset", "text", ""}, "Layer offset:"},
      {{M, "lblLayerOffset", "toolTip", ""}, offset},
      {{M, "cmboLayerOffset", "toolTip", ""}, offset},
      {{M, "chkNewBlock", "text", ""}, "New Block?"},
      {{M, "chkNewBlock", "toolTip", ""},
       "If this is an additional block of scenery in a previously processed DSF, check this box."},
      {{M, "chkUseOverlays", "text", ""}, "Use Overlays"},
      {{M, "chkUseOverlays", "toolTip", ""},
       "Check this to use overlay patches.  Allows use of transparency with Method 1."},
      {{M, "chkCoverWater", "text", ""}, "Cover Water?"},
      {{M, "chkCoverWater", "toolTip", ""},
       "If you want QLR to cover the default X-Plane water, check this box."},
      {{M, "chkHaveLIT", "text", ""}, "Have LIT (night) textures?"},
      {{M, "chkHaveLIT", "toolTip", ""},
       "If you have night textures for your scenery, check this box so QLR will generate the code "
       "to include them."},
      {{M, "chkLITonly", "text", ""}, "LIT only?"},
      {{M, "chkLITonly", "toolTip", ""},
       "If you have ONLY night textures for your scenery, check this box so QLR will generate the "
       "code to include them."},
      {{M, "btnReadInput", "text", ""}, "Read Input"},
      {{M, "btnXPlanePath", "text", ""}, "X-Plane Path"},
      {{M, "btnSaveInput", "text", ""}, "Save Input"},
      {{M, "btnGenerateXPlane", "text", ""}, "Generate X-Plane"},
      {{M, "btnCancel", "text", ""}, "Cancel"},
      {{M, "lblStatusCaption", "text", ""}, "Status:"},
      {{M, "lblStatus", "text", ""}, "Ready ..."},
      {{M, "mnuQuillmere", "title", ""}, "Quillmere"},
      {{M, "mnuPaths", "text", ""}, "Paths"},
      {{M, "mnuAbout", "text", ""}, "About"},
      {{M, "mnuExit", "text", ""}, "Exit"},
      {{M, "mnuInput", "title", ""}, "Input"},
      {{M, "mnuReadInputFile", "text", ""}, "Read From File"},
      {{M, "mnuSaveInputFile", "text", ""}, "Save To File"},
      {{M, "mnuReset", "text", ""}, "Reset"},
      {{M, "mnuBatch", "text", ""}, "Batch"},
      {{M, "mnuGenerate", "title", ""}, "Generate"},
      {{M, "mnuGenerateXPlane", "text", ""}, "X-Plane"},
      {{M, "mnuGenerateAC3D", "text", ""}, "AC3D"},
      {{M, "mnuMessages", "title", ""}, "Messages"},
      {{M, "mnuShowMessages", "text", ""}, "Show Messages"},
      {{Window::Paths, "", "windowTitle", "paths dialog"}, "Select the tool paths"},
      {{Window::Paths, "btnDSFToolPath", "text", ""}, "DSFTool Path"},
      {{Window::Paths, "btn7zipPath", "text", ""}, "7-zip Path"},
      {{Window::MessageLog, "", "windowTitle", "message log"}, "Message Log"},
      {{Window::MessageLog, "btnSaveLog", "text", ""}, "Save Log"},
  };
}

// What a dialog shows when one control is used.
struct DialogRow {
  // Row name, used as the Qt data-row tag.
  const char* name;
  // Drives the window so that it shows the dialog under test.
  std::function<void(AppFixture&)> act;
  // The kind of dialog expected last in the record.
  FakeDialogs::Kind kind;
  // Expected title and body text; choosers expect an empty text.
  QString title;
  QString text;
  // When null, the filter is left unchecked.
  const char* filter;  // null where the choice of filter is the chooser's own
};

// Rebuilt on each call, like Rows, and indexed by position from the data function.
std::vector<DialogRow> DialogRows() {
  using Kind = FakeDialogs::Kind;
  return {
      {"read_input", [](AppFixture& app) { app.c().btnReadInput->click(); }, Kind::OpenFile,
       "Select an input file (*.txt)", "", "*.txt"},
      {"save_input", [](AppFixture& app) { app.c().btnSaveInput->click(); }, Kind::SaveFile,
       "Save the input file to ... (*.txt)", "", "*.txt"},
      {"batch", [](AppFixture& app) { app.menu().mnuBatch->trigger(); }, Kind::OpenFile,
       "Select a batch input file (*.txt)", "", "*.txt"},
      {"xplane_path", [](AppFixture& app) { app.c().btnXPlanePath->click(); }, Kind::SelectFolder,
       "Select the X-Plane folder", "", nullptr},
      {"dsftool_path", [](AppFixture& app) { app.window().pathsDialog().btnDSFToolPath->click(); },
       Kind::OpenFile, "Select the DSFTool executable", "", nullptr},
      {"7zip_path", [](AppFixture& app) { app.window().pathsDialog().btn7zipPath->click(); },
       Kind::OpenFile, "Select the 7-zip executable (7za or 7zr)", "", nullptr},
      {"save_log", [](AppFixture& app) { app.window().messageWindow().btnSaveLog->click(); },
       Kind::SaveFile, "Save the log file to ... (*.txt)", "", "*.txt"},
      {"overwrite_question",
       [](AppFixture& app) {
         // A file with this name must already exist so that saving over it asks the overwrite
         // question.
         test::WriteFile(app.folder() / "log.txt", "old\n");
         // The save chooser is answered with that file's path. No Yes/No answer is queued, so the
         // question gets the default No.
         app.dialogs.chosenNames = {app.Path("log.txt")};
         // Calls the save directly on the log window instead of through its button.
         app.window().messageWindow().SaveLogFile();
       },
       Kind::YesNo, "Overwrite?", "The file you selected already exists.  Overwrite it?", nullptr},
  };
}

}  // namespace

// Data-driven Qt tests: one test row per caption or hint, and one per dialog, each with a new
// fixture.
class WindowTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // Tags rows by object name and property, for example "lblSceneryName toolTip". Rows for a window
  // itself use the row's name instead, for example "main window windowTitle".
  void every_caption_and_hint_data() {
    QTest::addColumn<int>("row");
    const std::vector<ExpectedText> rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const TextRow& r = rows[i].row;
      // A first char of NUL means the object name is empty, so the row is about the window itself.
      const QString name = *r.object ? QString(r.object) : QString(r.name);
      QTest::newRow(qPrintable(name + " " + r.property)) << static_cast<int>(i);
    }
  }

  void every_caption_and_hint() {
    QFETCH(int, row);
    // Only the index passes through the test data; the row itself is looked up again here.
    const ExpectedText expected = Rows()[static_cast<std::size_t>(row)];
    // A new fixture per row, so no row sees state left by another.
    AppFixture app;
    QWidget& window = WindowOf(app, expected.row.window);
    // findChild searches all descendants by object name and gives null when nothing matches.
    QObject* object = *expected.row.object ? window.findChild<QObject*>(expected.row.object)
                                           : static_cast<QObject*>(&window);
    // A missing object fails with its name as the message.
    QVERIFY2(object, expected.row.object);
    const QVariant value = object->property(expected.row.property);
    // QObject::property returns an invalid QVariant when no property of that name exists, so a
    // misspelled property fails here and is not compared as an empty string.
    QVERIFY2(value.isValid(), expected.row.property);
    QCOMPARE(value.toString(), expected.expected);
  }

  // One data row per DialogRows entry, tagged with the row's name.
  void every_dialog_text_data() {
    QTest::addColumn<int>("row");
    const std::vector<DialogRow> rows = DialogRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      QTest::newRow(rows[i].name) << static_cast<int>(i);
    }
  }

  // Runs each row's action on a new fixture and checks the last dialog recorded.
  void every_dialog_text() {
    QFETCH(int, row);
    const DialogRow expected = DialogRows()[static_cast<std::size_t>(row)];
    AppFixture app;
    expected.act(app);
    // The last box shown is the one of the row (saving over a file first asks for the name).
    const auto& shown = app.dialogs.shown();
    QVERIFY(!shown.empty());
    // Exactly one dialog of the row's kind may appear. In the overwrite row that kind is YesNo, so
    // the earlier SaveFile chooser does not count against it.
    QCOMPARE(app.dialogs.Titles(expected.kind).size(), 1);
    // The last entry must be of the expected kind, which rules out a later dialog of another kind.
    QVERIFY(shown.back().kind == expected.kind);
    QCOMPARE(shown.back().title, expected.title);
    QCOMPARE(shown.back().text, expected.text);
    // Checked only for rows that name a filter.
    if (expected.filter) QCOMPARE(shown.back().filter, QString(expected.filter));
  }
};

// Generates main(), which creates the application object that the fixture's window needs.
QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
