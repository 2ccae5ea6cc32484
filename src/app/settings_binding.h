#pragma once
// Between the main window's controls and the settings they hold.

#include "app/main_window_controls.h"
#include "project/settings.h"

namespace qlr {

// The settings as the controls show them now.
Settings ReadSettings(const MainWindowControls& controls);

// Puts the settings into the controls: texts first, then the lists, then the tick boxes
// (Cover Water, Have LIT, New Block, Use Overlays, LIT only). A control changes only when its
// value differs, and its change handlers run as it changes.
void ShowSettings(const MainWindowControls& controls, const Settings& settings);

}  // namespace qlr
