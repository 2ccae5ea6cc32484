#pragma once
// Samples shared by the tests of the settings and the run set-up: a temporary folder holding what
// a run needs on the user's machine (an X-Plane folder, a DSFTool and a 7-Zip executable),
// settings that pass every input check with it, and settings far from every default.

#include <string>

#include "project/dsf_tile_names.h"
#include "project/settings.h"
#include "project/tool_paths.h"
#include "support/test_files.h"

namespace qlr::test {

class ToolSetup {
 public:
  ToolSetup();

  const TempDir& dir() const { return dir_; }
  // X-Plane, DSFTool and 7-Zip of this folder.
  const ToolPaths& paths() const { return paths_; }
  // An empty working folder, so that no tile is found in the working directory by accident.
  std::filesystem::path workDir() const { return dir_ / "work"; }

  // Puts a DSF file at a path relative to the X-Plane folder and returns its full path.
  std::string AddXPlaneFile(const std::string& relativePath) const;
  // Installs the default X-Plane 8 tile whose south-western corner is (lon, lat).
  std::string InstallVersion8Tile(int lon, int lat) const;

 private:
  TempDir dir_;
  ToolPaths paths_;
};

// Valid settings: ENTIRE AREA from -89.5 to -88.5 and 33.5 to 34.5, 2 x 2 images, X-Plane 8.
Settings ValidSettings();

// Settings that differ from the opening, reset and missing-key values in every stored field.
Settings ChangedSettings();

}  // namespace qlr::test
