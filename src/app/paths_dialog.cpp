/*
 * Builds the tool-paths dialog: a grid of two rows, each a button beside a read-only path field,
 * with the field column taking spare width. Both fields are filled from the shared ToolPaths when
 * the dialog is made. Each button runs ChooseToolPath for its kind on those paths, shows both
 * paths again, then calls SaveToolPaths, which reports to the main window's log.
 */
#include "app/paths_dialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/file_names.h"
#include "app/tool_path_chooser.h"
#include "project/tool_path_choice.h"
#include "project/tool_paths.h"

namespace qlr {

namespace {

// A read-only field that shows a path and grows with the dialog.
QLineEdit* PathField(const char* name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  // At least 50 average characters wide, e.g. 350 px for a 7 px average width.
  field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 50);
  return field;
}

QPushButton* PathButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

TfrmPaths::TfrmPaths(ToolPaths& paths, MessageLog& log, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), paths_(paths), log_(log), dialogs_(dialogs) {
  setObjectName("frmPaths");
  setWindowTitle("Select the tool paths");
  // Non-modal, so the main window stays usable while it is open.
  setModal(false);

  btnDSFToolPath = PathButton("btnDSFToolPath", "DSFTool Path", this);
  txtDSFToolPath = PathField("txtDSFToolPath", this);
  btn7zipPath = PathButton("btn7zipPath", "7-zip Path", this);
  txt7zipPath = PathField("txt7zipPath", this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(btnDSFToolPath, 0, 0);
  layout->addWidget(txtDSFToolPath, 0, 1);
  layout->addWidget(btn7zipPath, 1, 0);
  layout->addWidget(txt7zipPath, 1, 1);
  // Only the field column stretches; the buttons keep their natural width.
  layout->setColumnStretch(1, 1);

  connect(btnDSFToolPath, &QPushButton::clicked, this, &TfrmPaths::btnDSFToolPathClick);
  connect(btn7zipPath, &QPushButton::clicked, this, &TfrmPaths::btn7zipPathClick);

  // Fills the fields now, so they show the current paths before any button is pressed.
  ShowPaths();
}

void TfrmPaths::ShowPaths() {
  txtDSFToolPath->setText(DisplayName(paths_.DSFToolPath));
  txt7zipPath->setText(DisplayName(paths_.SevenZipPath));
}

// Both fields are refreshed before SaveToolPaths runs, so the chosen path shows even if saving it
// fails.
void TfrmPaths::btnDSFToolPathClick() {
  ChooseToolPath(dialogs_, this, paths_, DSFToolKind);
  ShowPaths();
  SaveToolPaths(dialogs_, this, paths_, log_);
}

void TfrmPaths::btn7zipPathClick() {
  ChooseToolPath(dialogs_, this, paths_, SevenZipKind);
  ShowPaths();
  SaveToolPaths(dialogs_, this, paths_, log_);
}

}  // namespace qlr
