/*
 * Runs a tile's optional extra steps after its new DSF, each one switched on by a single setting.
 */
#include "output/overlays_and_excludes.h"

#include "output/beach_exclusion.h"
#include "output/overlay_copy.h"

namespace qlr {

void ProcessOverlaysAndExcludes(Generation& gen, RunContext& ctx) {
  if (gen.settings.cmboVersion == Version9) CopyOverlayDSF(gen, ctx);
  if (gen.settings.chkCoverWater) AddBeachExclusion(gen, ctx);
}

}  // namespace qlr
