#pragma once
// The input file: one project's settings (and the tool paths) in a small INI-style text file,
// read and saved from the main window and read one after another by the batch runner.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "project/message_log.h"
#include "project/settings.h"
#include "project/tool_paths.h"

namespace qlr {

// Reads an input file into the settings and the tool paths. An empty name reads nothing and
// logs nothing. A missing key reads as its default; a missing file reads as if every key were
// missing. An empty path leaves its tool path alone; "LIT only?" is neither read nor changed.
// Throws std::runtime_error when the file exists but cannot be read.
void ReadInputFile(const std::string& fileName, Settings& settings, ToolPaths& paths,
                   MessageLog& log);

// Saves the settings and the tool paths to the chosen name with its extension replaced by
// ".txt". When that file exists, confirmOverwrite (the window's "Overwrite?" question) decides;
// declined or an empty chosen name writes and logs nothing and gives no name. An existing file
// is replaced only once the new one is complete. Returns the name written. Throws
// std::runtime_error when the file cannot be written; the earlier file then stays as it was.
std::optional<std::string> SaveInputFile(const std::string& chosenFileName,
                                         const Settings& settings, const ToolPaths& paths,
                                         MessageLog& log,
                                         const std::function<bool()>& confirmOverwrite);

// The name an input file is saved under: the chosen name with the extension ".txt".
std::string InputFileName(const std::string& chosenFileName);

// The lines of an input file, without their line ends.
std::vector<std::string> InputFileLines(const Settings& settings, const ToolPaths& paths);

}  // namespace qlr
