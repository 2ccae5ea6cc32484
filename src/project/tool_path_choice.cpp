/*
 * Maps a path kind string both to the chooser the window shows and to the ToolPaths member that
 * kind edits. SelectToolPath joins the two: it builds the chooser, hands it to the caller's choose
 * callback, and falls back to the stored path when the callback gives nothing. Any kind that
 * matches neither XPlaneKind nor DSFToolKind, SevenZipKind included, gets the SevenZipPath member
 * and the "(7za or 7zr)" title.
 */
#include "project/tool_path_choice.h"

namespace qlr {

ToolPathChooser ChooserForToolPath(std::string_view kind) {
  const std::string title = "Select the " + std::string(kind);
  if (kind == XPlaneKind) return {true, title + " folder"};
  if (kind == DSFToolKind) return {false, title + " executable"};
  return {false, title + " executable (7za or 7zr)"};
}

namespace {

// The member a kind selects: X-Plane, DSFTool, and 7-Zip for any other kind.
std::string ToolPaths::*PathMember(std::string_view kind) {
  if (kind == XPlaneKind) return &ToolPaths::XPlanePath;
  if (kind == DSFToolKind) return &ToolPaths::DSFToolPath;
  return &ToolPaths::SevenZipPath;
}

}  // namespace

std::string& ToolPathOfKind(ToolPaths& paths, std::string_view kind) {
  return paths.*PathMember(kind);
}

const std::string& ToolPathOfKind(const ToolPaths& paths, std::string_view kind) {
  return paths.*PathMember(kind);
}

std::string SelectToolPath(
    const ToolPaths& paths, std::string_view kind,
    const std::function<std::optional<std::string>(const ToolPathChooser&)>& choose) {
  // The chooser result is a copy, so the ToolPaths passed in are never written; storing the
  // returned path is the caller's job.
  return choose(ChooserForToolPath(kind)).value_or(ToolPathOfKind(paths, kind));
}

}  // namespace qlr
