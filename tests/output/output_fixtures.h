#pragma once
// What the output tests share: the example image grid (scenery "Test", images of a quarter
// degree from 89 W, 33 N), a run over it in a temporary X-Plane folder, and tiles of the list.

#include <filesystem>
#include <string>
#include <vector>

#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "project/settings.h"
#include "support/test_files.h"

namespace qlr::test {

// Images of 0.25 x 0.25 degrees, the south-western one from -89 to -88.75 east and 33 to 33.25
// north; start numbers 1; PNG of 1024 pixels; layer taxiways -1; linear imagery; Method 2.
Settings ExampleGridSettings(int lonImages, int latImages);

// A run of 3 x 2 images of half a degree by a quarter from 89.75 W to 88.25 W and 33.25 N to
// 33.75 N over two DSF tiles (the middle column crosses 89 W), for X-Plane 11 installed at
// `xplane`, with the stand-in DSFTool and the installed 7za.
void UseTwoTileRun(RecordingRunContext& ctx, const std::filesystem::path& xplane);
// A default DSF tile of that installation ("+33-090" or "+33-089").
std::filesystem::path InstalledTile(const std::filesystem::path& xplane, const std::string& tile);
// What the set-up of that run logs when it finds both tiles.
std::vector<LogEntry> TwoTileSetupLines(const std::filesystem::path& xplane);

// Appends the one-degree tile with the south-western corner (west, south) to the tile list.
void AddTile(Generation& gen, int west, int south);

// A run in a temporary X-Plane folder that holds a "Custom Scenery" folder.
class OutputRun {
 public:
  OutputRun();

  // Takes the settings as the run's copy and derives the run globals from them.
  void Use(const Settings& settings);
  void AddTile(int west, int south);

  std::filesystem::path SceneryFolder() const;
  std::string XPlane() const { return xplane_.string(); }

  TempDir dir;
  Generation gen;
  RecordingRunContext ctx;

 private:
  std::filesystem::path xplane_;
};

}  // namespace qlr::test
