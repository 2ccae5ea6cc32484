#pragma once
// The Message Log window: every log line since the program started, in a read-only text area,
// and "Save Log" to keep them in a text file. The text area is the log's only store. Closing
// the window only hides it.

#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace qlr {

class UserDialogs;

class TfrmMsg : public QWidget {
  Q_OBJECT

 public:
  TfrmMsg(UserDialogs& dialogs, QWidget* parent = nullptr);

  // Appends one line to the log.
  void AddLine(const std::string& line);
  // The log's lines, in order.
  std::vector<std::string> Lines() const;

  // Asks for a file and writes the log to it, one line each (the name is used as chosen; an
  // existing file is overwritten only after "Overwrite?" is answered Yes).
  void SaveLogFile();

  QPlainTextEdit* mmoMsg = nullptr;
  QPushButton* btnSaveLog = nullptr;

 protected:
  // The window opens centred on the screen each time it is shown.
  void showEvent(QShowEvent* event) override;

 private:
  void btnSaveLogClick();
  void CentreOnScreen();

  UserDialogs& dialogs_;
  // The text area cannot tell an empty log from one empty line.
  std::size_t lineCount_ = 0;
};

}  // namespace qlr
