#include "output/overlay_dsf.h"

#include <cstdio>

#include "output/dsf_folders.h"
#include "output/overlay_dsf_text.h"
#include "output/tool_runner_scope.h"
#include "platform/dsftool_command.h"
#include "project/file_checks.h"
#include "project/numbers.h"
#include "project/text_file_writer.h"

namespace qlr {

void WriteNewOverlayDSF(Generation& gen, RunContext& ctx) {
  const std::string base = CreateDSFFolders(gen, ctx);
  const std::string tileNumber = FormatNumber(gen.DSFIndex + 1, 1, 0);
  const std::string textPath = base + ".newdsf.txt";
  const std::string dsfPath = base + ".dsf";

  ctx.LogMessage("Writing new overlay DSF " + tileNumber, true);
  WriteTextLines(textPath, OverlayDSFText(gen, textPath));

  ctx.LogMessage("Converting new overlay DSF " + tileNumber, true);
  ctx.LogMessage("New overlay DSF " + tileNumber + " = " + dsfPath, true);
  const int status = CurrentToolRunner(gen).Run(
      DSFToolCommand(gen.paths.DSFToolPath, "--text2dsf", textPath, dsfPath));
  // DSFTool reports a text it refuses through its exit status; a tool that exits 0 without a
  // file has failed just the same.
  if (status != 0 || !FileExists(dsfPath)) {
    ctx.LogMessage("  An error occurred while converting new overlay DSF " + tileNumber, true);
  }
  // The text is only the way to the DSF; it goes in every mode.
  std::remove(textPath.c_str());
}

}  // namespace qlr
