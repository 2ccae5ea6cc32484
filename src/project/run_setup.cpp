#include "project/run_setup.h"

#include "project/dsf_tile_list.h"
#include "project/run_globals_setup.h"
#include "project/whole_number.h"

namespace qlr {

void SetupGeneration(Generation& gen, RunContext& ctx) {
  ctx.CheckInputs(gen);
  if (!gen.flags.InputsValid) return;

  if (gen.flags.SingleImageDebug) ctx.LogMessage("*** Single Image Debug Mode ***", true);
  if (gen.flags.DebugOutput) ctx.LogMessage("*** Debug Output Mode ***", true);

  // The input checks only ask for counts above 0, so "2.5" gets this far; as a whole number it
  // would be 0 and divide the area by zero.
  const int lonImages = ReadWholeNumber(gen.settings.txtLonImages).value_or(0);
  const int latImages = ReadWholeNumber(gen.settings.txtLatImages).value_or(0);
  if (lonImages <= 0 || latImages <= 0) {
    ctx.LogMessage(ImageCountNotWholeMessage, true);
    gen.flags.InputsValid = false;
    return;
  }

  gen.globals = ComputeRunGlobals(gen.settings, lonImages, latImages);
  BuildDSFTileList(gen, ctx);
  gen.flags.AllDSFFound = CheckDSFFilesFound(gen, ctx);
}

}  // namespace qlr
