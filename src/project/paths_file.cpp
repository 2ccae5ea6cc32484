/*
 * Reads and writes the tool paths as the [Paths] section, both driven by the PathKeys table, so
 * key names and order always match.
 */
#include "project/paths_file.h"

#include <vector>

#include "project/ini_file.h"
#include "project/paths_section.h"
#include "project/text_file_writer.h"

namespace qlr {

void ReadPathsFile(const std::string& path, ToolPaths& paths) {
  const IniFile ini = IniFile::Load(path);
  for (const PathKey& key : PathKeys) {
    // The member pointer in each PathKey picks which ToolPaths field receives the value.
    if (auto value = ini.Find(PathsSection, key.key)) paths.*key.path = std::move(*value);
  }
}

void SavePathsFile(const std::string& path, const ToolPaths& paths, MessageLog& log) {
  std::vector<std::string> lines{"#### Quillmere Path Settings ####", ""};
  for (std::string& line : PathsSectionLines(paths)) lines.push_back(std::move(line));
  WriteTextLines(path, lines, WriteMode::Replace);
  log.AddMessage("Paths file saved", true);
}

}  // namespace qlr
