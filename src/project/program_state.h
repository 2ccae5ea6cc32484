#pragma once
// The state a run works on. The program keeps one Generation for its whole life (values such as
// the run globals after a failed check and the overlay flag survive between runs because of
// that); every step receives it by reference. Nothing here is global, so two runs in one
// process (as in the tests) never see each other's state.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "project/settings.h"
#include "project/text_lines.h"
#include "project/text_tables.h"
#include "project/tool_paths.h"

namespace qlr {

class ToolRunner;

// Flags of the program and of the current run.
struct ProgramFlags {
  bool SingleImageDebug = false;  // option sid
  bool DebugOutput = false;       // option dbg
  bool UseOverlays = false;
  std::string PatchFlags = "1";   // "2" when overlays are used
  std::string RunMode;            // "xplane", "ac3d" or "batch"
  std::atomic<bool> CancelRequested{false};
  bool RunError = false;
  bool InputsValid = false;
  bool AllDSFFound = false;
};

// Values the run set-up derives from the settings. Coordinates in degrees; ImageLatSpan in
// Mercator units when the imagery latitude is Mercator.
struct RunGlobals {
  int LonImages = 0;
  int LatImages = 0;
  double LonWest = 0, LonEast = 0, LatSouth = 0, LatNorth = 0;  // the south-western image
  double AreaWest = 0, AreaEast = 0, AreaSouth = 0, AreaNorth = 0;
  double ImageLonSpan = 0;
  double ImageLatSpan = 0;
  double MarginImages = 0;
  double MarginWest = 0, MarginSouth = 0;
  int XImageStart = 0;
  int YImageStart = 0;
};

// One entry per one-degree DSF tile the area touches, row-major from the south-west.
struct DSFTileList {
  std::vector<int> DSFWest, DSFEast, DSFSouth, DSFNorth;
  std::vector<std::string> DSFFiles;         // the DSF to read
  std::vector<std::string> DSFFolders;       // ten-degree folder name
  std::vector<std::string> DSFNames;         // tile name
  std::vector<std::string> DSFOverlayFiles;  // X-Plane 9: the installed default overlay DSF

  std::size_t size() const { return DSFFiles.size(); }
  void clear() { *this = DSFTileList{}; }
};

// The tables of the tile being processed.
struct TileTables {
  TextLines DSFLines;
  std::int32_t TerrainDefCount = 0;
  std::int32_t LastTerrainDefLine = 0;
  std::vector<std::int32_t> PointIndex;
  std::vector<std::int32_t> BadEdgePointIndex;
  TwoDimStrArray PlanePoints;
  TriangleTable BadEdgeTris;
  TwoDimStrArray BadTris;
  TwoDimStrArray WaterEdgeTris;
  EdgePartTable GoodEdgeTris;
  TwoDimStrArray NewGoodTris;
  TwoDimStrArray FinalGoodTris;

  // Empties the tables a driver releases after every tile (PointIndex and BadEdgePointIndex are
  // emptied by the next tile's import instead).
  void ReleaseTile();
};

struct Generation {
  // The run's copy of the window's settings and tool paths, taken on the UI thread when the run
  // checks its inputs. Steps read these, never the live window.
  Settings settings;
  ToolPaths paths;

  ProgramFlags flags;
  RunGlobals globals;
  DSFTileList tiles;
  TileTables tables;
  int DSFIndex = 0;
  std::vector<std::string> DefLines;
  std::string NormalLog;
  // The AC3D export's scenery name and file name of the last model written.
  std::string AC3DSceneryName;
  std::string AC3DFileName;

  // The process runner of the current driver call; set by the driver after its gate.
  ToolRunner* tools = nullptr;

  // Releases every run table (what the end of a run does).
  void ReleaseRunTables();
};

}  // namespace qlr
