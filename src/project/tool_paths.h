#pragma once
#include <string>

namespace qlr {

// Where the user's X-Plane installation, DSFTool and 7-Zip are. Empty until read or chosen.
struct ToolPaths {
  std::string XPlanePath;
  std::string DSFToolPath;
  std::string SevenZipPath;

  bool operator==(const ToolPaths&) const = default;
};

}  // namespace qlr
