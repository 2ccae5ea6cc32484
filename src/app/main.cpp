// Program start: the numeric start-up state, the application, the main window (which creates
// the Message Log window and the tool-paths dialog), then the event loop until the main window
// closes.

#include <QApplication>
#include <QFile>
#include <string>
#include <vector>

#include "app/batch_screenshot.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "output/ac3d_driver.h"
#include "output/xplane_driver.h"
#include "project/floating_point_mode.h"

int main(int argc, char* argv[]) {
  qlr::SetFloatingPointMode();
  QApplication::setApplicationName("Quillmere");
  QApplication app(argc, argv);

  std::vector<std::string> args;
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    args.push_back(QFile::encodeName(arguments[i]).toStdString());
  }

  qlr::MainWindowOptions options;
  options.commandLine = qlr::ParseCommandLine(args);
  options.drivers.xplane = qlr::GenerateXPlane;
  options.drivers.ac3d = qlr::GenerateAC3D;

  qlr::QtUserDialogs dialogs;
  qlr::TfrmMain frmMain(std::move(options), dialogs);
  if (const QByteArray shot = qgetenv(qlr::ScreenshotVariable); !shot.isEmpty()) {
    qlr::ScreenshotAfterFirstRun(frmMain, QFile::decodeName(shot));
  }
  frmMain.show();
  return app.exec();
}
