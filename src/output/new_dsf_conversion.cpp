/*
 * Converts a tile's text into its DSF inside a staging folder, and only then renames the result
 * over the tile's DSF. For X-Plane 10 and 11 it packs the DSF with 7-Zip first.
 */
#include "output/new_dsf_conversion.h"

#include <filesystem>

#include "output/dsf_into_place.h"
#include "output/tool_runner_scope.h"
#include "platform/file_signature.h"
#include "platform/seven_zip_command.h"
#include "project/staging_folder.h"

namespace qlr {

namespace fs = std::filesystem;

namespace {

// Packs the staged DSF; true when 7-Zip exited 0 and left a 7z archive that 7-Zip's own test
// passes (an exit status of 0 alone does not prove the archive whole).
bool Pack(ToolRunner& runner, const Generation& gen, const StagingFolder& staging,
          const std::string& dsf, const std::string& archive) {
  const std::string& sevenZip = gen.paths.SevenZipPath;
  if (runner.Run(SevenZipPackCommand(sevenZip, staging.path(), archive, dsf)) != 0) return false;
  // The signature check comes before the test, so a file that is not a 7z archive at all is
  // rejected without running 7-Zip a second time.
  if (!FileBeginsWith(archive, SevenZipSignature)) return false;
  return runner.Run(SevenZipTestCommand(sevenZip, archive)) == 0;
}

}  // namespace

void ConvertNewDSF(const Generation& gen, RunContext& ctx, const std::string& textPath,
                   const std::string& base, const std::string& tileNumber) {
  const std::string target = base + ".dsf";
  ctx.LogMessage("Converting new DSF " + tileNumber, true);
  ctx.LogMessage("New DSF " + tileNumber + " = " + target, false);

  ToolRunner& runner = CurrentToolRunner(gen);
  const StagingFolder staging(TemporarySibling(base));
  // The staged file carries the tile's own file name, so the archive packed from it names its
  // entry after the tile.
  const std::string staged = staging.path() + "/" + fs::path(target).filename().string();
  if (!ConvertTextToDSF(runner, gen.paths.DSFToolPath, textPath, staged)) {
    ctx.LogMessage("  An error occurred while converting new DSF " + tileNumber, true);
    return;
  }
  if (!IsVersion10Or11(gen.settings)) {
    MoveIntoPlace(staged, target);
    return;
  }
  const std::string archive = staged + ".7z";
  if (Pack(runner, gen, staging, staged, archive)) {
    MoveIntoPlace(archive, target);
    return;
  }
  // A failed pack still installs the uncompressed DSF, which did convert correctly.
  ctx.LogMessage("  An error occurred while 7-zipping new DSF " + tileNumber, true);
  MoveIntoPlace(staged, target);
}

}  // namespace qlr
