/*
 * Sets the overlay flag from the tick box, and the patch flag text from that flag.
 */
#include "project/overlay_flag.h"

namespace qlr {

void UpdateOverlayFlag(const Settings& settings, ProgramFlags& flags) {
  flags.UseOverlays = settings.chkUseOverlays;
  flags.PatchFlags = std::string(flags.UseOverlays ? "2" : "1");
}

}  // namespace qlr
