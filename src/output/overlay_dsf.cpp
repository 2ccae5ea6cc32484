#include "output/overlay_dsf.h"

#include "output/dsf_folders.h"
#include "output/dsf_from_text.h"
#include "output/overlay_dsf_text.h"
#include "output/scoped_file_removal.h"
#include "output/tool_runner_scope.h"
#include "project/numbers.h"
#include "project/text_file_writer.h"

namespace qlr {

void WriteNewOverlayDSF(Generation& gen, RunContext& ctx) {
  const std::string base = CreateDSFFolders(gen, ctx);
  const std::string tileNumber = FormatNumber(gen.DSFIndex + 1, 1, 0);
  const std::string textPath = base + ".newdsf.txt";
  const std::string dsfPath = base + ".dsf";
  // The text is only the way to the DSF; it goes in every mode.
  const ScopedFileRemoval removeText(textPath);

  ctx.LogMessage("Writing new overlay DSF " + tileNumber, true);
  WriteTextLines(textPath, OverlayDSFText(gen, textPath), WriteMode::Temporary);

  ctx.LogMessage("Converting new overlay DSF " + tileNumber, true);
  ctx.LogMessage("New overlay DSF " + tileNumber + " = " + dsfPath, true);
  // DSFTool writes beside the DSF: a DSF left by an earlier run stays until a new one exists,
  // and cannot pass for the result of a conversion that wrote nothing.
  if (!ReplaceDSFFromText(CurrentToolRunner(gen), gen.paths.DSFToolPath, textPath, dsfPath)) {
    ctx.LogMessage("  An error occurred while converting new overlay DSF " + tileNumber, true);
  }
}

}  // namespace qlr
