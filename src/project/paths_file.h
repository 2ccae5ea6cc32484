#pragma once
// The paths file keeps the three tool paths between program runs. It lies in the program's
// folder, which is the working directory.

#include <string>
#include <string_view>

#include "project/message_log.h"
#include "project/tool_paths.h"

namespace qlr {

inline constexpr std::string_view PathsFileName = "qlrpaths.dat";

// Reads the paths file when it exists: each key that is present replaces its path, also with an
// empty value; a missing key keeps the path. Throws std::runtime_error when the file exists but
// cannot be read.
void ReadPathsFile(const std::string& path, ToolPaths& paths);

// Writes the paths file anew (replacing the one there only once the new one is complete), then
// logs "Paths file saved" with the status line. Throws std::runtime_error when the file cannot
// be written; the earlier file then stays as it was.
void SavePathsFile(const std::string& path, const ToolPaths& paths, MessageLog& log);

}  // namespace qlr
