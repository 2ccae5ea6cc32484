#pragma once
// The tool-paths dialog: where DSFTool and 7-Zip are. Each button shows its chooser and then
// rewrites the paths file. Shown without blocking the main window; closing it only hides it.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qlr {

class MessageLog;
class UserDialogs;
struct ToolPaths;

class TfrmPaths : public QDialog {
  Q_OBJECT

 public:
  // `paths` and `log` belong to the main window and outlive the dialog.
  TfrmPaths(ToolPaths& paths, MessageLog& log, UserDialogs& dialogs, QWidget* parent = nullptr);

  // Shows the two tool paths.
  void ShowPaths();

  QPushButton* btnDSFToolPath = nullptr;
  QLineEdit* txtDSFToolPath = nullptr;
  QPushButton* btn7zipPath = nullptr;
  QLineEdit* txt7zipPath = nullptr;

 private:
  void btnDSFToolPathClick();
  void btn7zipPathClick();

  ToolPaths& paths_;
  MessageLog& log_;
  UserDialogs& dialogs_;
};

}  // namespace qlr
