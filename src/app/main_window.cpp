#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <filesystem>

#include "app/about_box.h"
#include "app/file_names.h"
#include "app/message_window.h"
#include "app/paths_dialog.h"
#include "app/settings_binding.h"
#include "app/tool_path_chooser.h"
#include "app/user_dialogs.h"
#include "app/worker_thread.h"
#include "project/paths_file.h"

namespace qlr {

namespace {

constexpr const char* AppTitle = "Quillmere";

// Room for the longest captions at any font size.
constexpr int FormWidthInCharacters = 90;

}  // namespace

TfrmMain::TfrmMain(MainWindowOptions options, UserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)), dialogs_(dialogs) {
  setObjectName("frmMain");
  // A fixed border: minimise and close, no resizing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  auto* form = new QWidget(this);
  form->setObjectName("form");
  setCentralWidget(form);
  c_ = BuildMainWindowControls(form);
  menu_ = BuildMainMenu(menuBar());
  ShowSettings(c_, Settings{});
  form->setMinimumWidth(form->fontMetrics().averageCharWidth() * FormWidthInCharacters);
  // The window keeps the size its layout asks for at the desktop's font (adjustSize would cap
  // it at a part of a small screen), and cannot be resized.
  setFixedSize(sizeHint());

  FormCreate();
  frmMsg_ = new TfrmMsg(dialogs_, this);
  frmPaths_ = new TfrmPaths(paths_, *this, dialogs_, this);
  ConnectHandlers();
  form->installEventFilter(this);
}

TfrmMain::~TfrmMain() { StopRunAndWait(); }

void TfrmMain::ConnectHandlers() {
  connect(c_.btnReadInput, &QPushButton::clicked, this, &TfrmMain::btnReadInputClick);
  connect(menu_.mnuReadInputFile, &QAction::triggered, this, &TfrmMain::btnReadInputClick);
  connect(c_.btnSaveInput, &QPushButton::clicked, this, &TfrmMain::btnSaveInputClick);
  connect(menu_.mnuSaveInputFile, &QAction::triggered, this, &TfrmMain::btnSaveInputClick);
  connect(c_.btnXPlanePath, &QPushButton::clicked, this, &TfrmMain::btnXPlanePathClick);
  connect(c_.btnGenerateXPlane, &QPushButton::clicked, this, &TfrmMain::btnGenerateXPlaneClick);
  connect(menu_.mnuGenerateXPlane, &QAction::triggered, this, &TfrmMain::btnGenerateXPlaneClick);
  connect(menu_.mnuGenerateAC3D, &QAction::triggered, this, &TfrmMain::mnuGenerateAC3DClick);
  connect(menu_.mnuBatch, &QAction::triggered, this, &TfrmMain::mnuBatchClick);
  connect(menu_.mnuReset, &QAction::triggered, this, &TfrmMain::mnuResetClick);
  connect(menu_.mnuPaths, &QAction::triggered, this, &TfrmMain::mnuPathsClick);
  connect(menu_.mnuAbout, &QAction::triggered, this, &TfrmMain::mnuAboutClick);
  connect(menu_.mnuExit, &QAction::triggered, this, &TfrmMain::mnuExitClick);
  connect(menu_.mnuShowMessages, &QAction::triggered, this, &TfrmMain::mnuShowMessagesClick);
  connect(c_.btnCancel, &QPushButton::clicked, this, &TfrmMain::btnCancelClick);
  // Change handlers run for changes made by the program too (reading a file, the reset).
  connect(c_.chkUseOverlays, &QCheckBox::toggled, this, &TfrmMain::chkUseOverlaysChange);
  connect(c_.chkLITonly, &QCheckBox::toggled, this, &TfrmMain::chkLITonlyChange);
  connect(c_.cmboMethod, &QComboBox::currentIndexChanged, this, &TfrmMain::cmboMethodChange);
  connect(c_.cmboImageryLatitude, &QComboBox::currentIndexChanged, this,
          &TfrmMain::cmboMethodChange);
}

void TfrmMain::FormCreate() {
  const CommandLineOptions& options = options_.commandLine;
  QString caption = AppTitle;
  gen_.flags.SingleImageDebug = options.SingleImageDebug;
  if (options.SingleImageDebug) caption += " - SID";
  gen_.flags.DebugOutput = options.DebugOutput;
  if (options.DebugOutput) caption += " - DEBUG";
  setWindowTitle(caption);

  RunShowingErrors(dialogs_, this, [&] {
    // Relative names (the paths file, dump and AC3D files, batch lines) resolve in the
    // program's own folder.
    const QString folder = options_.programFolder.isEmpty()
                               ? QCoreApplication::applicationDirPath()
                               : options_.programFolder;
    std::filesystem::current_path(std::filesystem::path(LocalFileName(folder)));
    ReadPathsFile(PathsFilePath(), paths_);
    c_.txtXPlanePath->setText(DisplayName(paths_.XPlanePath));
    c_.btnReadInput->setFocus();
  });
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  if (const QScreen* display = screen()) {
    move(display->availableGeometry().center() - frameGeometry().center() + pos());
  }
  FormShow();
}

void TfrmMain::FormShow() {
  // After the window has appeared, so that a message box or the run shows over it.
  if (options_.commandLine.CmdLineBatch) {
    QMetaObject::invokeMethod(this, &TfrmMain::StartCommandLineBatch, Qt::QueuedConnection);
  }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::MouseButtonRelease) {
    const auto* click = static_cast<QMouseEvent*>(event);
    if (click->button() == Qt::LeftButton &&
        centralWidget()->childAt(click->position().toPoint()) == nullptr) {
      FormClick();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::FormClick() { RefuseWhenBusy(); }

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (IsBusy()) {
    // Quitting now would cut a file in half: stop the run at its next cancel test and close
    // when its end handler has run.
    closeWhenRunEnds_ = true;
    btnCancelClick();
    event->ignore();
    return;
  }
  frmMsg_->close();
  frmPaths_->close();
  event->accept();
}

bool TfrmMain::RefuseWhenBusy() {
  if (!IsBusy()) return false;
  ShowBusyMessage();
  return true;
}

void TfrmMain::ShowBusyMessage() { dialogs_.ShowMessage(this, BusyMessage); }

void TfrmMain::AddMessage(const std::string& text, bool showStatus) {
  frmMsg_->AddLine(text);
  if (showStatus) c_.lblStatus->setText(QString::fromStdString(StatusText(text)));
}

Settings TfrmMain::CurrentSettings() const { return ReadSettings(c_); }

void TfrmMain::ShowPaths() {
  c_.txtXPlanePath->setText(DisplayName(paths_.XPlanePath));
  frmPaths_->ShowPaths();
}

void TfrmMain::chkLITonlyChange() {
  if (c_.chkLITonly->isChecked()) {
    c_.chkHaveLIT->setChecked(true);
    c_.chkHaveLIT->setEnabled(false);
  } else {
    c_.chkHaveLIT->setEnabled(true);
  }
}

void TfrmMain::cmboMethodChange() {
  // Draped polygons always lie over the water and have no patches to overlay.
  const bool draped = c_.cmboMethod->currentIndex() == MethodDrapedPoly;
  c_.chkCoverWater->setEnabled(!draped);
  c_.chkCoverWater->setChecked(draped);
  c_.chkUseOverlays->setEnabled(!draped);
}

void TfrmMain::mnuAboutClick() { ShowAbout(this, dialogs_); }

void TfrmMain::mnuExitClick() { close(); }

void TfrmMain::mnuShowMessagesClick() {
  frmMsg_->show();
  frmMsg_->raise();
  frmMsg_->activateWindow();
}

}  // namespace qlr
