#pragma once
// Every modal box and file chooser the windows show goes through this seam, so that tests can
// answer them. QtUserDialogs is the program's own.

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace qlr {

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;

  // A message with an OK button, captioned with the program's title.
  virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
  // An error that an operation of the window could not handle.
  virtual void ShowError(QWidget* parent, const QString& text) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
  // The About box.
  virtual void ShowAbout(QWidget* parent, const QString& title, const QString& text) = 0;

  // File and folder choosers; an empty name when the user cancels. `filter` is a name pattern
  // such as "*.txt" (empty: every file); `start` is the file or folder to start at (empty: the
  // folder last used).
  virtual QString OpenFile(QWidget* parent, const QString& title, const QString& filter,
                           const QString& start) = 0;
  virtual QString SaveFile(QWidget* parent, const QString& title, const QString& filter) = 0;
  virtual QString SelectFolder(QWidget* parent, const QString& title, const QString& start) = 0;
};

// Runs an operation of the window; an error it raises is shown in an error box and the program
// goes on.
inline void RunShowingErrors(UserDialogs& dialogs, QWidget* parent,
                             const std::function<void()>& operation) {
  try {
    operation();
  } catch (const std::exception& error) {
    dialogs.ShowError(parent, QString::fromStdString(error.what()));
  }
}

// The choosers and boxes of Qt. The file choosers share the folder last used, and the save
// chooser leaves the overwrite question to the operation.
class QtUserDialogs : public UserDialogs {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;
  bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
  void ShowAbout(QWidget* parent, const QString& title, const QString& text) override;
  QString OpenFile(QWidget* parent, const QString& title, const QString& filter,
                   const QString& start) override;
  QString SaveFile(QWidget* parent, const QString& title, const QString& filter) override;
  QString SelectFolder(QWidget* parent, const QString& title, const QString& start) override;

 private:
  // Remembers the folder of a chosen name; passes the name through.
  QString Remember(const QString& chosen, bool isFolder);
  QString StartAt(const QString& start) const;

  QString lastFolder_;
};

}  // namespace qlr
