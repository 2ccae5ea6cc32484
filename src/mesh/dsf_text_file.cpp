#include "mesh/dsf_text_file.h"

#include <filesystem>
#include <system_error>

#include "mesh/dsf_conversion.h"
#include "mesh/dsf_import_error.h"

namespace qlr {

namespace fs = std::filesystem;

namespace {

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view LastLineWithText(const TextLines& lines) {
  for (std::size_t i = lines.size(); i > 0; --i) {
    if (!IsBlank(lines[i - 1])) return lines[i - 1];
  }
  return {};
}

}  // namespace

void ReadDSFText(const std::string& dsf, bool keepText, TextLines& lines) {
  const std::string path = DSFTextPath(dsf);
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    throw DSFImportError("DSFTool did not convert the DSF tile " + dsf + ": there is no text " +
                         path + ".");
  }
  lines.LoadFile(path);
  if (!keepText) fs::remove(path, ec);

  const std::string_view last = LastLineWithText(lines);
  if (last != DSFResultOk) {
    const std::string kept = keepText ? " (kept as " + path + ")" : "";
    const std::string message = "DSFTool could not convert the DSF tile " + dsf + ": its text" +
                                kept + " does not end with \"" + DSFResultOk + "\" but with \"" +
                                std::string(last.substr(0, 200)) + "\".";
    lines.clear();
    throw DSFImportError(message);
  }
}

}  // namespace qlr
