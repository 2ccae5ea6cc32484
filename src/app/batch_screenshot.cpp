/*
 * Saves a picture of the main window after its first finished run, then closes it, or exits with
 * status 1 when the save fails.
 */
#include "app/batch_screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <iostream>

#include "app/main_window.h"

namespace qlr {

void ScreenshotAfterFirstRun(TfrmMain& window, const QString& pngPath) {
  // The single-shot connection drops itself after the first runFinished, so later runs take no
  // picture.
  QObject::connect(
      &window, &TfrmMain::runFinished, &window,
      [&window, pngPath] {
        if (window.grab().save(pngPath, "PNG")) {
          window.close();
        } else {
          std::cerr << "quillmere: cannot save the screenshot " << pngPath.toStdString() << '\n';
          QCoreApplication::exit(1);
        }
      },
      Qt::SingleShotConnection);
}

}  // namespace qlr
