/*
 * Builds the text lines of the [Paths] section, one "key = path" line per PathKeys entry, in table
 * order.
 */
#include "project/paths_section.h"

namespace qlr {

std::string KeyLine(std::string_view name, std::string_view value) {
  std::string line;
  // Reserves the exact length; the 3 is the " = " separator.
  line.reserve(name.size() + 3 + value.size());
  line.append(name).append(" = ").append(value);
  return line;
}

std::vector<std::string> PathsSectionLines(const ToolPaths& paths) {
  std::vector<std::string> lines{"[" + std::string(PathsSection) + "]"};
  for (const PathKey& key : PathKeys) lines.push_back(KeyLine(key.key, paths.*key.path));
  return lines;
}

}  // namespace qlr
