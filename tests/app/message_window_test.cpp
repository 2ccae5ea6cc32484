// The Message Log window: lines as AddMessage adds them, and Save Log with its chooser and
// overwrite question.

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/main_window.h"
#include "app/message_window.h"
#include "support/app_fixture.h"

using namespace qlr;
using qlr::test::AppFixture;
using qlr::test::FakeDialogs;

// Each slot builds its own AppFixture, so no log lines, queued dialog answers or saved files carry
// over from one slot to the next.
class MessageWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The second argument of AddMessage decides whether the status label follows the message, and
  // every message becomes a line of its own, even an empty one.
  void add_message_appends_a_line_and_sets_the_status_when_asked() {
    AppFixture app;
    app.window().AddMessage("only in the log", false);
    // With false, the label keeps its starting text.
    QCOMPARE(app.c().lblStatus->text(), QString("Ready ..."));
    // The literal is split after the escapes because a hex escape would otherwise run on into the
    // following 'e'. The bytes are UTF-8, which is why the label is compared against
    // QString::fromUtf8.
    app.window().AddMessage("Gr\xc3\xbc\xc3\x9f" "e", true);
    // An empty message with false still adds a line, and it leaves the label showing the previous
    // status message.
    app.window().AddMessage("", false);
    QCOMPARE(app.Log(), (std::vector<std::string>{"only in the log", "Gr\xc3\xbc\xc3\x9f" "e", ""}));
    QCOMPARE(app.c().lblStatus->text(), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e"));
    // The log box is read-only, so lines reach it only through AddMessage.
    QVERIFY(app.window().messageWindow().mmoMsg->isReadOnly());
    QCOMPARE(app.window().messageWindow().windowTitle(), QString("Message Log"));
  }

  // Each line is written followed by a newline, empty ones included. So "one", "" and "three" give
  // "one\n\nthree\n". The name saved.log is kept as chosen even though the filter is *.txt.
  void save_log_writes_every_line_under_the_exact_name_chosen() {
    AppFixture app;
    app.window().AddMessage("one", false);
    app.window().AddMessage("", false);
    app.window().AddMessage("three", true);
    // One name is queued for the one chooser this click opens.
    app.dialogs.chosenNames = {app.Path("saved.log")};
    app.window().messageWindow().btnSaveLog->click();
    QCOMPARE(test::ReadFile(app.folder() / "saved.log"), std::string("one\n\nthree\n"));
    QCOMPARE(app.dialogs.Titles(FakeDialogs::Kind::SaveFile),
             QStringList{"Save the log file to ... (*.txt)"});
    QCOMPARE(app.dialogs.shown().front().filter, QString("*.txt"));
    // No overwrite question appears, because saved.log did not exist before the save.
    QVERIFY(app.dialogs.Texts(FakeDialogs::Kind::YesNo).isEmpty());
  }

  void an_empty_log_saves_an_empty_file() {
    AppFixture app;
    app.dialogs.chosenNames = {app.Path("empty.txt")};
    app.window().messageWindow().SaveLogFile();
    // With no messages, the file has zero bytes, not a lone newline.
    QCOMPARE(test::ReadFile(app.folder() / "empty.txt"), std::string());
  }

  void an_existing_file_is_overwritten_only_after_yes() {
    AppFixture app;
    app.window().AddMessage("new", false);
    test::WriteFile(app.folder() / "old.txt", "old\n");
    // Each save takes one name and, since old.txt exists, one answer in order: the first save gets
    // false, the second gets true.
    app.dialogs.chosenNames = {app.Path("old.txt"), app.Path("old.txt")};
    app.dialogs.yesNoAnswers = {false, true};
    app.window().messageWindow().SaveLogFile();
    // After No, the old contents are untouched.
    QCOMPARE(test::ReadFile(app.folder() / "old.txt"), std::string("old\n"));
    app.window().messageWindow().SaveLogFile();
    QCOMPARE(test::ReadFile(app.folder() / "old.txt"), std::string("new\n"));
    // The question is asked on every save; a Yes is not remembered.
    QCOMPARE(app.dialogs.Titles(FakeDialogs::Kind::YesNo), (QStringList{"Overwrite?", "Overwrite?"}));
  }

  void a_log_that_cannot_be_written_is_reported_and_kept() {
    AppFixture app;
    app.window().AddMessage("kept", false);
    // The chosen path lies inside a folder that does not exist, so the file cannot be opened.
    app.dialogs.chosenNames = {app.Path("missing folder/log.txt")};
    app.window().messageWindow().SaveLogFile();
    QCOMPARE(app.dialogs.Texts(FakeDialogs::Kind::Error).size(), 1);
    // The failure shows exactly one error box and leaves the log lines as they were.
    QCOMPARE(app.Log(), std::vector<std::string>{"kept"});
  }

  void show_messages_shows_the_window_and_closing_only_hides_it() {
    AppFixture app;
    app.window().AddMessage("line", false);
    app.menu().mnuShowMessages->trigger();
    QVERIFY(app.window().messageWindow().isVisible());
    app.window().messageWindow().close();
    // close() only hides the window: the same messageWindow() object shows again, still holding
    // its line.
    QVERIFY(!app.window().messageWindow().isVisible());
    app.menu().mnuShowMessages->trigger();
    QCOMPARE(app.Log(), std::vector<std::string>{"line"});
    test::SaveArtifact(app.window().messageWindow(), "message_window.png");
  }

  void the_window_opens_centred_with_an_80_pixel_save_button() {
    AppFixture app;
    TfrmMsg& log = app.window().messageWindow();
    // Moved away and widened, then shown again: it comes back to the middle of the screen.
    log.move(0, 0);
    app.menu().mnuShowMessages->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    // The starting size equals the minimum size, so the window cannot be shrunk below 440 by 200.
    QCOMPARE(log.size(), QSize(440, 200));
    QCOMPARE(log.minimumSize(), QSize(440, 200));
    const QPoint screenCentre = log.screen()->availableGeometry().center();
    // A tolerance of one pixel allows for integer rounding when the centre of an odd width or
    // height is taken.
    QVERIFY2((log.frameGeometry().center() - screenCentre).manhattanLength() <= 1,
             qPrintable(QString("window centre %1,%2, screen centre %3,%4")
                            .arg(log.frameGeometry().center().x())
                            .arg(log.frameGeometry().center().y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
    QCOMPARE(log.btnSaveLog->width(), 80);

    log.close();
    // The window is moved and resized while hidden; the next show must still bring its centre back
    // to the screen centre measured earlier.
    log.move(3, 5);
    log.resize(700, 400);
    app.menu().mnuShowMessages->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    QVERIFY((log.frameGeometry().center() - screenCentre).manhattanLength() <= 1);
    // The Save button keeps its 80-pixel width when the window grows.
    QCOMPARE(log.btnSaveLog->width(), 80);
    // The button stays at the bottom edge of the grown window.
    QVERIFY(log.height() - log.btnSaveLog->geometry().bottom() < 20);
  }
};

// QTEST_MAIN builds the application and runs every private slot; the .moc include is needed
// because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(MessageWindowTest)
#include "message_window_test.moc"
