// The main window's handlers that read, save and reset the settings and choose the paths.

#include <QCheckBox>
#include <QLineEdit>

#include "app/file_names.h"
#include "app/main_window.h"
#include "app/overwrite_question.h"
#include "app/paths_dialog.h"
#include "app/settings_binding.h"
#include "app/tool_path_chooser.h"
#include "app/user_dialogs.h"
#include "project/form_reset.h"
#include "project/input_file.h"
#include "project/overlay_flag.h"
#include "project/tool_path_choice.h"

namespace qlr {

namespace {

// File filter shared by the input-file open and save dialogs.
const char* const TextFilter = "*.txt";

}  // namespace

// Starts from the form's current settings and lets ReadInputFile change them and the paths, then
// shows both. The overlay flag is updated from CurrentSettings read again after ShowSettings, so
// it follows the values just shown.
void TfrmMain::btnReadInputClick() {
  if (RefuseWhenBusy()) return;
  RunShowingErrors(dialogs_, this, [&] {
    const QString chosen =
        dialogs_.OpenFile(this, QStringLiteral("Select an input file (*.txt)"), TextFilter, {});
    Settings settings = CurrentSettings();
    ReadInputFile(LocalFileName(chosen), settings, paths_, *this);
    ShowSettings(c_, settings);
    ShowPaths();
    UpdateOverlayFlag(CurrentSettings(), gen_.flags);
  });
}

// The save dialog runs before the guarded part; the overwrite question is passed as a callback, so
// SaveInputFile decides whether to ask it.
void TfrmMain::btnSaveInputClick() {
  if (RefuseWhenBusy()) return;
  const QString chosen =
      dialogs_.SaveFile(this, QStringLiteral("Save the input file to ... (*.txt)"), TextFilter);
  RunShowingErrors(dialogs_, this, [&] {
    SaveInputFile(LocalFileName(chosen), CurrentSettings(), paths_, *this,
                  [&] { return ConfirmOverwrite(dialogs_, this); });
  });
}

// ResetForm changes a copy of the current settings, which is then shown on the form.
void TfrmMain::mnuResetClick() {
  if (RefuseWhenBusy()) return;
  Settings settings = CurrentSettings();
  ResetForm(settings, *this);
  ShowSettings(c_, settings);
}

// Same order as the tool-paths dialog: choose, show the chosen path in the read-only field, then
// save the tool paths.
void TfrmMain::btnXPlanePathClick() {
  if (RefuseWhenBusy()) return;
  ChooseToolPath(dialogs_, this, paths_, XPlaneKind);
  c_.txtXPlanePath->setText(DisplayName(paths_.XPlanePath));
  SaveToolPaths(dialogs_, this, paths_, *this);
}

// The paths window is shown without blocking; raising and activating bring an already open one to
// the front.
void TfrmMain::mnuPathsClick() {
  if (RefuseWhenBusy()) return;
  frmPaths_->show();
  frmPaths_->raise();
  frmPaths_->activateWindow();
}

void TfrmMain::chkUseOverlaysChange() {
  // A batch applies its input files with the overlay flag it started with, and does not stop
  // to tell the user so.
  if (applyingBatchInput_) return;
  if (RefuseWhenBusy()) return;
  UpdateOverlayFlag(CurrentSettings(), gen_.flags);
}

// applyingBatchInput_ is true only around ShowSettings, so a check-box change that ShowSettings
// triggers is ignored by chkUseOverlaysChange.
void TfrmMain::ApplyInputFile(const std::string& fileName) {
  Settings settings = CurrentSettings();
  ReadInputFile(fileName, settings, paths_, *this);
  applyingBatchInput_ = true;
  ShowSettings(c_, settings);
  applyingBatchInput_ = false;
}

}  // namespace qlr
