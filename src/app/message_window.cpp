/*
 * Builds the Message Log window: a read-only text area above a Save Log button. AddLine appends to
 * the text area and counts lines, and Lines reads the text back block by block. SaveLogFile asks
 * for a file name, asks before overwriting an existing file, and writes every line with
 * WriteMode::Replace inside RunShowingErrors. Each show started by the program centres the window
 * on its screen.
 */
#include "app/message_window.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBlock>
#include <QVBoxLayout>

#include "app/file_names.h"
#include "app/overwrite_question.h"
#include "app/user_dialogs.h"
#include "project/file_checks.h"
#include "project/text_file_writer.h"

namespace qlr {

namespace {

// The window opens at its minimum size of 440 by 200.
constexpr int MinimumWidth = 440;
constexpr int MinimumHeight = 200;
constexpr int SaveButtonWidth = 80;

}  // namespace

// Qt::Window makes it a separate top-level window even when it has a parent.
TfrmMsg::TfrmMsg(UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
  setObjectName("frmMsg");
  setWindowTitle("Message Log");

  mmoMsg = new QPlainTextEdit(this);
  mmoMsg->setObjectName("mmoMsg");
  mmoMsg->setReadOnly(true);
  mmoMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  btnSaveLog = new QPushButton("Save Log", this);
  btnSaveLog->setObjectName("btnSaveLog");
  btnSaveLog->setFixedWidth(SaveButtonWidth);
  connect(btnSaveLog, &QPushButton::clicked, this, &TfrmMsg::btnSaveLogClick);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnSaveLog);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mmoMsg, 1);
  layout->addLayout(buttons);

  setMinimumSize(MinimumWidth, MinimumHeight);
  resize(MinimumWidth, MinimumHeight);
  // Giving focus to the window gives it to the text area.
  setFocusProxy(mmoMsg);
}

void TfrmMsg::showEvent(QShowEvent* event) {
  // Only the program's own show, not one the window manager sends on restoring the window.
  if (!event->spontaneous()) CentreOnScreen();
  QWidget::showEvent(event);
}

void TfrmMsg::CentreOnScreen() {
  const QScreen* shown = screen();
  // With no screen known, the window stays where it is.
  if (!shown) return;
  // The frame includes the title bar, so the whole window is centred, not just its contents.
  QRect frame = frameGeometry();
  frame.moveCenter(shown->availableGeometry().center());
  move(frame.topLeft());
}

void TfrmMsg::AddLine(const std::string& line) {
  mmoMsg->appendPlainText(QString::fromStdString(line));
  ++lineCount_;
}

std::vector<std::string> TfrmMsg::Lines() const {
  std::vector<std::string> lines;
  // An empty text document still has one empty block, so without the count an empty log would give
  // one empty line.
  if (lineCount_ == 0) return lines;
  for (QTextBlock block = mmoMsg->document()->begin(); block.isValid(); block = block.next()) {
    lines.push_back(block.text().toStdString());
  }
  return lines;
}

void TfrmMsg::btnSaveLogClick() { SaveLogFile(); }

void TfrmMsg::SaveLogFile() {
  const QString chosen =
      dialogs_.SaveFile(this, QStringLiteral("Save the log file to ... (*.txt)"), "*.txt");
  if (chosen.isEmpty()) return;
  const std::string fileName = LocalFileName(chosen);
  // The overwrite question is asked only when the chosen file already exists; No stops the save.
  if (PathExists(fileName) && !ConfirmOverwrite(dialogs_, this)) return;
  RunShowingErrors(dialogs_, this,
                   [&] { WriteTextLines(fileName, Lines(), WriteMode::Replace); });
}

}  // namespace qlr
