#pragma once
// The Reset button: every setting back to its reset value.

#include "project/message_log.h"
#include "project/settings.h"

namespace qlr {

// Puts every setting but "LIT only?" to its reset value (the image size goes to "2048", one
// step above the value the window opens with); the tool paths are not settings and stay.
void ResetForm(Settings& settings, MessageLog& log);

}  // namespace qlr
