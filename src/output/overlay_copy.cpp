#include "output/overlay_copy.h"

#include <cstddef>
#include <filesystem>
#include <system_error>

#include "output/dsf_into_place.h"
#include "output/shared_package.h"
#include "project/file_checks.h"
#include "project/numbers.h"
#include "project/shared_packages.h"

namespace qlr {

namespace fs = std::filesystem;

namespace {

constexpr PackageFolderMessages kOverlayFolderMessages{
    "Failed to create overlay directory", "Failed to create overlay Earth nav data directory",
    "Failed to create overlay DSF directory"};

// Copies under a temporary name and renames: a copy cut short (a full disk) must not stand at
// the final name, where every later run would take it for a finished copy.
bool CopyKeepingTime(const std::string& source, const std::string& target) {
  const std::string partial = TemporarySibling(target);
  ClearTemporaryName(partial);
  // Without overwriting, the copy fails on anything at the name (libstdc++ makes the file with
  // O_EXCL, which a link fails too): a link that appeared there since cannot take the overlay
  // into the file it points at.
  std::error_code ec;
  fs::copy_file(source, partial, fs::copy_options::none, ec);
  if (!ec) {
    // The time only tells which release the overlay came from; a copy without it still works.
    std::error_code timeError;
    const fs::file_time_type modified = fs::last_write_time(source, timeError);
    if (!timeError) fs::last_write_time(partial, modified, timeError);
    fs::rename(partial, target, ec);
  }
  if (ec) RemoveQuietly(partial);
  return !ec;
}

}  // namespace

void CopyOverlayDSF(const Generation& gen, RunContext& ctx) {
  ctx.LogMessage("Copying overlay DSF " + FormatNumber(gen.DSFIndex + 1, 1, 0), true);
  const std::string root = SharedPackageRoot(gen, OverlaysPackage.name);
  const std::string target = PackageTileDSF(gen, EnsurePackageTileFolder(gen, root, kOverlayFolderMessages, ctx));

  // A copy made by an earlier run is kept as it is.
  const bool copied =
      FileExists(target) ||
      CopyKeepingTime(gen.tiles.DSFOverlayFiles.at(static_cast<std::size_t>(gen.DSFIndex)), target);

  ctx.LogMessage("QLR overlay path = " + root, false);
  if (!copied) {
    ctx.LogMessage(
        "The overlay DSF file could not be copied.  It may be missing.  Copy the appropriate file "
        "manually to include the default X-Plane 9 object overlay (forests, buildings, etc.)",
        false);
  }
}

}  // namespace qlr
