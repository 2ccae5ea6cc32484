/*
 * Checks that DSFTool left a text for the tile and that its last non-blank line is the success
 * result line, and only then loads it into lines. The file is removed afterwards unless keepText.
 */
#include "mesh/dsf_text_file.h"

#include <filesystem>
#include <system_error>

#include "mesh/dsf_conversion.h"
#include "mesh/dsf_import_error.h"

namespace qlr {

namespace fs = std::filesystem;

void ReadDSFText(const std::string& dsf, bool keepText, TextLines& lines) {
  const std::string path = DSFTextPath(dsf);
  // With an error_code, neither exists nor remove throws; a file that cannot be deleted stays in
  // place.
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    throw DSFImportError("DSFTool did not convert the DSF tile " + dsf + ": there is no text " +
                         path + ".");
  }
  // Cleared before the check, so a caller that catches the error holds an empty table.
  lines.clear();
  const std::string last = LastLineWithText(path);
  if (last != DSFResultOk) {
    if (!keepText) fs::remove(path, ec);
    const std::string kept = keepText ? " (kept as " + path + ")" : "";
    throw DSFImportError("DSFTool could not convert the DSF tile " + dsf + ": its text" + kept +
                         " does not end with \"" + std::string(DSFResultOk) + "\" but with \"" +
                         last.substr(0, 200) + "\".");
  }
  lines.LoadFile(path);
  if (!keepText) fs::remove(path, ec);
}

}  // namespace qlr
