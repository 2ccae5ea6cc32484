#include "mesh/dsf_conversion.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "mesh/dsf_import_error.h"
#include "mesh/kept_dsf_text.h"
#include "platform/dsftool_command.h"
#include "platform/file_signature.h"
#include "platform/seven_zip_command.h"
#include "platform/tool_process.h"
#include "project/file_checks.h"
#include "project/run_context.h"
#include "project/staging_folder.h"
#include "project/tool_paths.h"

namespace qlr {

namespace fs = std::filesystem;

namespace {

void RequireRunner(ToolRunner* tools) {
  if (tools == nullptr) throw std::logic_error("DSF conversion needs a process runner");
}

// A full path, so that the commands name the folder whatever the tools' working directory.
std::string UnpackFolderPath() { return fs::absolute(UnpackFolderName).string(); }

// What a killed run left there: the folder holds nothing anyone needs.
void RemoveLeftoverUnpackFolder() {
  std::error_code ec;
  fs::remove_all(UnpackFolderName, ec);
}

// Unpacks the packed tile, from where it lies, into the folder; returns the unpacked copy.
// A 7-Zip that failed part way (a full disk) can leave part of the tile there: converting that
// would put the blame on DSFTool, so only a whole unpack goes on.
std::string Unpack(const std::string& dsf, const StagingFolder& folder, const ToolPaths& paths,
                   ToolRunner& tools) {
  const int status = tools.Run(SevenZipUnpackCommand(paths.SevenZipPath, folder.path(), dsf));
  const std::string copy = folder.path() + "/" + fs::path(dsf).filename().string();
  if (status != 0 || !FileExists(copy)) {
    throw DSFImportError("7-Zip did not unpack the DSF tile " + dsf + " (exit status " +
                         std::to_string(status) + ").");
  }
  return copy;
}

// DSFTool converts `source` (the tile, or its unpacked copy) into the tile's text.
void RunDSFTool(const std::string& source, const std::string& dsf, const ToolPaths& paths,
                ToolRunner& tools) {
  // DSFTool's exit status tells nothing; the text it writes is checked when it is read.
  tools.Run(DSFToolCommand(paths.DSFToolPath, "--dsf2text", source, DSFTextPath(dsf)));
}

}  // namespace

std::string DSFTextPath(const std::string& dsf) { return dsf + ".txt"; }

bool IsPackedDSF(const std::string& dsf) {
  std::string head;
  try {
    head = ReadFileHead(dsf, DSFSignature.size());
  } catch (const std::runtime_error& e) {
    throw DSFImportError("Cannot read the DSF tile " + dsf + ": " + e.what());
  }
  if (head.size() < DSFSignature.size()) {
    throw DSFImportError("Cannot read the DSF tile " + dsf + ": it holds fewer than 8 bytes.");
  }
  return head != DSFSignature;
}

void ConvertDSFToText(const std::string& dsf, const std::string& tileNumber, const ToolPaths& paths,
                      ToolRunner* tools, RunContext& ctx) {
  RemoveLeftoverUnpackFolder();
  const std::string text = DSFTextPath(dsf);
  if (IsWholeDSFText(text)) return;
  // DSFTool writes the text and its rasters through whatever stands at their names: a text cut
  // short, or a link (dangling, or to a file or folder anywhere), goes first, the link itself.
  DiscardDSFText(dsf);

  ctx.LogMessage("Converting original DSF " + tileNumber, true);
  const bool packed = IsPackedDSF(dsf);
  RequireRunner(tools);
  if (!packed) {
    RunDSFTool(dsf, dsf, paths, *tools);
    return;
  }
  const StagingFolder unpackFolder(UnpackFolderPath());
  RunDSFTool(Unpack(dsf, unpackFolder, paths, *tools), dsf, paths, *tools);
}

}  // namespace qlr
