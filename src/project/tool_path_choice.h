#pragma once
// Choosing one tool path: which chooser the window shows for a kind of path, and what the
// choice does to the paths. The choosers themselves are the window's.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "project/tool_paths.h"

namespace qlr {

// The kinds the window's path buttons pass.
inline constexpr std::string_view XPlaneKind = "X-Plane";
inline constexpr std::string_view DSFToolKind = "DSFTool";
inline constexpr std::string_view SevenZipKind = "7-zip";

struct ToolPathChooser {
  bool folder = false;  // a folder chooser; otherwise a file-open chooser
  std::string title;

  bool operator==(const ToolPathChooser&) const = default;
};

// "X-Plane": a folder chooser titled "Select the X-Plane folder"; "DSFTool": a file chooser
// titled "Select the DSFTool executable"; any other kind: a file chooser titled
// "Select the <kind> executable (7za or 7zr)".
ToolPathChooser ChooserForToolPath(std::string_view kind);

// The path a kind selects: X-Plane, DSFTool, and 7-Zip for any other kind.
std::string& ToolPathOfKind(ToolPaths& paths, std::string_view kind);
const std::string& ToolPathOfKind(const ToolPaths& paths, std::string_view kind);

// Shows the chooser through `choose` (which gives nothing when the user cancels) and returns
// the chosen path, or the current one when cancelled.
std::string SelectToolPath(
    const ToolPaths& paths, std::string_view kind,
    const std::function<std::optional<std::string>(const ToolPathChooser&)>& choose);

}  // namespace qlr
