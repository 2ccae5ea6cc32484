#include "mesh/dsf_conversion.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "mesh/dsf_import_error.h"
#include "platform/dsftool_command.h"
#include "platform/tool_process.h"
#include "project/run_context.h"
#include "project/tool_paths.h"

namespace qlr {

namespace fs = std::filesystem;

namespace {

constexpr char kDSFMagic[] = "XPLNEDSF";
constexpr std::size_t kMagicSize = 8;

bool NameTaken(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string TileFolder(const std::string& dsf) {
  const std::string folder = fs::path(dsf).parent_path().string();
  return folder.empty() ? "." : folder;
}

void RequireRunner(ToolRunner* tools) {
  if (tools == nullptr) throw std::logic_error("DSF conversion needs a process runner");
}

// The packed tile under its ".7z" name for the time of the conversion.
class PackedTileName {
 public:
  explicit PackedTileName(const std::string& dsf) : dsf_(dsf), archive_(dsf + ".7z") {
    if (NameTaken(archive_)) {
      throw DSFImportError("Cannot unpack the DSF tile " + dsf_ + ": the file " + archive_ +
                           " is in the way. Nothing was changed.");
    }
    std::error_code ec;
    fs::rename(dsf_, archive_, ec);
    if (ec) {
      throw DSFImportError("Cannot rename the DSF tile " + dsf_ + " to " + archive_ +
                           " for unpacking: " + ec.message() + ". Nothing was changed.");
    }
  }

  const std::string& archive() const { return archive_; }

  // Renames the packed tile back over the unpacked copy (one step, so the tile is never missing
  // under both names). Returns what went wrong, or an empty text.
  std::string GiveNameBack() const {
    std::error_code ec;
    fs::rename(archive_, dsf_, ec);
    if (!ec) return {};
    return "The DSF tile " + dsf_ + " could not be given its name back (" + ec.message() +
           "): it is kept as " + archive_ + "; rename it to " + dsf_ + " by hand.";
  }

 private:
  std::string dsf_;
  std::string archive_;
};

void Unpack(const PackedTileName& packed, const std::string& dsf, const ToolPaths& paths,
            ToolRunner& tools) {
  const int status = tools.Run({{paths.SevenZipPath, true},
                                {"e", false},
                                {"-o" + TileFolder(dsf), true},
                                {packed.archive(), true}});
  if (!NameTaken(dsf)) {
    throw DSFImportError("7-Zip did not unpack the DSF tile " + dsf + " (exit status " +
                         std::to_string(status) + ").");
  }
}

void RunDSFTool(const std::string& dsf, const ToolPaths& paths, ToolRunner& tools) {
  // DSFTool's exit status tells nothing; the text it writes is checked when it is read.
  tools.Run(DSFToolCommand(paths.DSFToolPath, "--dsf2text", dsf, DSFTextPath(dsf)));
}

}  // namespace

std::string DSFTextPath(const std::string& dsf) { return dsf + ".txt"; }

bool IsPackedDSF(const std::string& dsf) {
  std::FILE* file = std::fopen(dsf.c_str(), "rb");
  if (file == nullptr) {
    throw DSFImportError("Cannot read the DSF tile " + dsf + ": " + std::strerror(errno));
  }
  char head[kMagicSize];
  const std::size_t got = std::fread(head, 1, kMagicSize, file);
  std::fclose(file);
  if (got < kMagicSize) {
    throw DSFImportError("Cannot read the DSF tile " + dsf + ": it holds fewer than 8 bytes.");
  }
  return std::memcmp(head, kDSFMagic, kMagicSize) != 0;
}

void ConvertDSFToText(const std::string& dsf, const std::string& tileNumber, const ToolPaths& paths,
                      ToolRunner* tools, RunContext& ctx) {
  if (NameTaken(DSFTextPath(dsf))) return;
  ctx.LogMessage("Converting original DSF " + tileNumber, true);
  const bool packed = IsPackedDSF(dsf);
  RequireRunner(tools);
  if (!packed) {
    RunDSFTool(dsf, paths, *tools);
    return;
  }

  const PackedTileName packedTile(dsf);
  try {
    Unpack(packedTile, dsf, paths, *tools);
    RunDSFTool(dsf, paths, *tools);
  } catch (const std::exception& e) {
    const std::string problem = packedTile.GiveNameBack();
    if (!problem.empty()) throw DSFImportError(std::string(e.what()) + " " + problem);
    throw;
  } catch (...) {
    const std::string problem = packedTile.GiveNameBack();
    if (!problem.empty()) throw DSFImportError(problem);
    throw;
  }
  const std::string problem = packedTile.GiveNameBack();
  if (!problem.empty()) throw DSFImportError(problem);
}

}  // namespace qlr
