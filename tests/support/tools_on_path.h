#pragma once
// Puts the build's tools folder first on PATH, so that a program's "wine <DSFTool> ..." reaches
// the wine shim there, which runs the stand-in DSFTool.

#include <optional>
#include <string>

namespace qlr::test {

// For the life of the object; the previous PATH comes back afterwards.
class ToolsFirstOnPath {
 public:
  ToolsFirstOnPath();
  ~ToolsFirstOnPath();
  ToolsFirstOnPath(const ToolsFirstOnPath&) = delete;
  ToolsFirstOnPath& operator=(const ToolsFirstOnPath&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace qlr::test
