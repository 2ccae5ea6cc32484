#include "output/beach_exclusion.h"

#include "mesh/dsf_conversion.h"
#include "mesh/kept_dsf_text.h"
#include "output/dsf_from_text.h"
#include "output/dsf_into_place.h"
#include "output/exclusion_dsf_error.h"
#include "output/exclusion_text.h"
#include "output/scoped_file_removal.h"
#include "output/shared_package.h"
#include "output/tool_runner_scope.h"
#include "platform/dsftool_command.h"
#include "project/file_checks.h"
#include "project/numbers.h"
#include "project/shared_packages.h"
#include "project/text_file_writer.h"

namespace qlr {

namespace {

constexpr PackageFolderMessages kExcludeFolderMessages{
    "Failed to create excludes directory", "Failed to create exclude Earth nav data directory",
    "Failed to create exclude DSF directory"};

constexpr char kResultOK[] = "# Result code: 0";

// Reads DSFTool's text of the existing exclusion DSF into `lines`. Anything short of a complete
// text would drop the exclusions of earlier runs when the file is made again, so it stops the
// run instead.
void ReadExclusionText(const std::string& exclusionDSF, const std::string& text, TextLines& lines) {
  if (!FileExists(text)) {
    throw ExclusionDSFError("Cannot read the beach-exclusion DSF " + exclusionDSF +
                            ": DSFTool wrote no text of it. The file was left as it was.");
  }
  lines.LoadFile(text);
  if (lines.empty() || lines[lines.size() - 1] != kResultOK) {
    throw ExclusionDSFError("Cannot read the beach-exclusion DSF " + exclusionDSF +
                            ": DSFTool's text of it does not end with \"" + kResultOK +
                            "\". The file was left as it was.");
  }
}

}  // namespace

void AddBeachExclusion(Generation& gen, RunContext& ctx) {
  const std::string root = SharedPackageRoot(gen, ExcludesPackage.name);
  const std::string tenDegree = EnsurePackageTileFolder(gen, root, kExcludeFolderMessages, ctx);
  if (!DirectoryExists(tenDegree)) return;

  ToolRunner& runner = CurrentToolRunner(gen);
  const std::string& dsfTool = gen.paths.DSFToolPath;
  const std::string tileNumber = FormatNumber(gen.DSFIndex + 1, 1, 0);
  const std::string exclusionDSF = PackageTileDSF(gen, tenDegree);
  const std::string newText = exclusionDSF + "new.txt";
  const ScopedFileRemoval removeNewText(newText);

  if (FileExists(exclusionDSF)) {
    ctx.LogMessage("Converting exclude DSF " + tileNumber, true);
    ctx.LogMessage("QLR exclude path = " + root, false);
    const std::string oldText = DSFTextPath(exclusionDSF);
    const ScopedFileRemoval removeOldText(oldText);
    // A text left by an interrupted earlier run must not pass for this conversion's, and a link
    // at the text's or a raster's name must not take DSFTool's writes elsewhere.
    DiscardDSFText(exclusionDSF);
    runner.Run(DSFToolCommand(dsfTool, "--dsf2text", exclusionDSF, oldText));
    ctx.LogMessage("Reading exclude DSF " + tileNumber, true);
    ReadExclusionText(exclusionDSF, oldText, gen.tables.DSFLines);
    WriteTextLines(newText, MergedExclusionText(gen.tables.DSFLines, ExclusionLine(gen)),
                   WriteMode::Temporary);
  } else {
    WriteTextLines(newText, NewExclusionText(gen), WriteMode::Temporary);
  }

  ctx.LogMessage("Converting new exclude DSF " + tileNumber, true);
  if (!ReplaceDSFFromText(runner, dsfTool, newText, exclusionDSF)) {
    ctx.LogMessage("  An error occurred while converting exclude DSF " + tileNumber, true);
  }
}

}  // namespace qlr
