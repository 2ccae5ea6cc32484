#pragma once
// The main window: the settings, the buttons and menus that read, save and reset them, choose
// the paths and start runs, the status line and the progress bar. A run is going while
// MyThread is set; every request that would start a run, read, save or reset the settings,
// choose the X-Plane folder, open the tool-paths dialog or change the overlay flag is then
// refused with "Please wait until the current operation is complete". No control is disabled
// for a run: the user may edit the settings, which the run does not see (it works on the copy
// it took when it checked its inputs).

#include <QMainWindow>
#include <QString>
#include <string>

#include "app/command_line.h"
#include "app/main_menu.h"
#include "app/main_window_controls.h"
#include "app/progress_model.h"
#include "app/run_drivers.h"
#include "app/run_host.h"
#include "project/program_state.h"
#include "project/tool_paths.h"

namespace qlr {

class TMyThread;
class TfrmMsg;
class TfrmPaths;
class UserDialogs;

struct MainWindowOptions {
  CommandLineOptions commandLine;
  // Made the working directory at start (the paths file and the program's other files lie
  // there); empty: the folder of the program's executable.
  QString programFolder;
  RunDrivers drivers;
};

inline constexpr const char* BusyMessage = "Please wait until the current operation is complete";
inline constexpr const char* EmptyBatchNameMessage = "You entered an empty batch file name";
inline constexpr const char* CancelingMessage = "Canceling ...";
inline constexpr const char* CanceledMessage = "File generation canceled by user!";

class TfrmMain : public QMainWindow, public RunHost {
  Q_OBJECT

 public:
  // Creates the window (the start-up steps: options, working directory, paths file), then the
  // Message Log window and the tool-paths dialog. `dialogs` outlives the window.
  TfrmMain(MainWindowOptions options, UserDialogs& dialogs, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // The log service: appends to the Message Log; with showStatus also sets the status line.
  void AddMessage(const std::string& text, bool showStatus) override;

  // The run's hand-offs (UI thread).
  void SetupProgress(int position, int maximum, int step) override;
  void StepProgress() override;
  bool CheckInputs(Generation& gen) override;
  void ApplyInputFile(const std::string& fileName) override;

  bool IsBusy() const { return MyThread != nullptr; }
  Settings CurrentSettings() const;
  const ToolPaths& toolPaths() const { return paths_; }
  Generation& generation() { return gen_; }
  const MainWindowControls& controls() const { return c_; }
  const MainMenu& menu() const { return menu_; }
  TfrmMsg& messageWindow() { return *frmMsg_; }
  TfrmPaths& pathsDialog() { return *frmPaths_; }

 signals:
  // A run has ended and its end handler has run.
  void runFinished();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectHandlers();
  void FormCreate();
  void FormShow();
  void FormClick();

  // The busy test: true (after telling the user) when a run is going.
  bool RefuseWhenBusy();
  void ShowBusyMessage();
  void ShowPaths();

  void btnReadInputClick();
  void btnSaveInputClick();
  void btnXPlanePathClick();
  void mnuResetClick();
  void mnuPathsClick();
  void chkUseOverlaysChange();
  void chkLITonlyChange();
  void cmboMethodChange();
  void mnuAboutClick();
  void mnuExitClick();
  void mnuShowMessagesClick();

  void btnGenerateXPlaneClick();
  void mnuGenerateAC3DClick();
  void mnuBatchClick();
  void StartCommandLineBatch();
  void btnCancelClick();
  void StartRun(const std::string& mode);
  void TerminateThread();
  void StopRunAndWait();
  void ShowProgress();

  MainWindowOptions options_;
  UserDialogs& dialogs_;
  Generation gen_;
  ToolPaths paths_;
  ProgressModel progress_;
  MainWindowControls c_;
  MainMenu menu_;
  TfrmMsg* frmMsg_ = nullptr;
  TfrmPaths* frmPaths_ = nullptr;

  TMyThread* MyThread = nullptr;
  std::string BatchFileName;
  bool shown_ = false;
  // An input file of a batch is being applied: its Use Overlays change is the program's, and
  // the batch keeps the overlay flag it started with.
  bool applyingBatchInput_ = false;
  // The window was asked to close during a run: it closes when the run has ended.
  bool closeWhenRunEnds_ = false;
};

}  // namespace qlr
