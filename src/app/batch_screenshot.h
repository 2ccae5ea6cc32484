#pragma once
// For a script that runs the program on a batch with nobody watching (scripts/run on a machine
// without a display): when the first run has ended, the main window is saved as a PNG picture
// and the program ends. main() turns this on when the environment variable
// QUILLMERE_SCREENSHOT names the picture; it is no option of the user's.

#include <QString>

namespace qlr {

class TfrmMain;

inline constexpr const char* ScreenshotVariable = "QUILLMERE_SCREENSHOT";

void ScreenshotAfterFirstRun(TfrmMain& window, const QString& pngPath);

}  // namespace qlr
