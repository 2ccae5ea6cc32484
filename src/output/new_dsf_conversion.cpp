#include "output/new_dsf_conversion.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "output/dsf_into_place.h"
#include "output/tool_runner_scope.h"
#include "platform/seven_zip_command.h"

namespace qlr {

namespace fs = std::filesystem;

namespace {

// A folder of this program's own beside the tile, made empty for one conversion and removed
// with whatever is left in it on every way out.
class StagingFolder {
 public:
  explicit StagingFolder(const std::string& path) : path_(path) {
    std::error_code ec;
    fs::remove_all(path_, ec);  // left by an interrupted earlier run
    if (!fs::create_directory(path_, ec) || ec) {
      throw std::runtime_error("Cannot create the folder " + path_ + ": " + ec.message());
    }
  }
  ~StagingFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Packs the staged DSF; true when 7-Zip exited 0 and left a non-empty archive.
bool Pack(ToolRunner& runner, const Generation& gen, const StagingFolder& staging,
          const std::string& dsf, const std::string& archive) {
  const int status = runner.Run(SevenZipPackCommand(gen.paths.SevenZipPath, staging.path(), archive, dsf));
  return status == 0 && IsNonEmptyFile(archive);
}

}  // namespace

void ConvertNewDSF(const Generation& gen, RunContext& ctx, const std::string& textPath,
                   const std::string& base, const std::string& tileNumber) {
  const std::string target = base + ".dsf";
  ctx.LogMessage("Converting new DSF " + tileNumber, true);
  ctx.LogMessage("New DSF " + tileNumber + " = " + target, false);

  ToolRunner& runner = CurrentToolRunner(gen);
  const StagingFolder staging(TemporarySibling(base));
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
  ctx.LogMessage("  An error occurred while 7-zipping new DSF " + tileNumber, true);
  MoveIntoPlace(staged, target);
}

}  // namespace qlr
