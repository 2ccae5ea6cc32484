#pragma once
// The overlay flag follows the Use Overlays tick box.

#include "project/program_state.h"
#include "project/settings.h"

namespace qlr {

// UseOverlays := the tick box; PatchFlags := "2" with overlays, else "1".
void UpdateOverlayFlag(const Settings& settings, ProgramFlags& flags);

}  // namespace qlr
