#pragma once
// The [Paths] section that both the input file and the paths file carry.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "project/tool_paths.h"

namespace qlr {

inline constexpr std::string_view PathsSection = "Paths";

// Each tool path with its key, in the order the files list them.
struct PathKey {
  std::string_view key;
  std::string ToolPaths::*path;
};
inline constexpr std::array<PathKey, 3> PathKeys = {{
    {"Xplane", &ToolPaths::XPlanePath},
    {"DSFTool", &ToolPaths::DSFToolPath},
    {"7zip", &ToolPaths::SevenZipPath},
}};

// "name = value", as the settings files write a key.
std::string KeyLine(std::string_view name, std::string_view value);

// "[Paths]" and the three path lines.
std::vector<std::string> PathsSectionLines(const ToolPaths& paths);

}  // namespace qlr
