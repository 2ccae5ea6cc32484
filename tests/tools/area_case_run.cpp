/*
 * Runs one area case from end to end. MakeInstallation writes a sample installation for the case's
 * tiles, and Configure fills in the run context's settings and tool paths. RunAreaCase then drives
 * GenerateXPlane from inside the work folder, reads each written tile back as text and checks how
 * its triangles cover the tile. Every problem is collected as text with the tile name in front,
 * and the run stops early only when it throws or its log lacks the closing line.
 */
#include "tools/area_case_run.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "output/xplane_driver.h"
#include "platform/tool_process.h"
#include "project/dsf_tile_names.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "sample_xplane/sample_installation.h"
#include "support/test_files.h"
#include "tools/run_program.h"
#include "tools/tile_cover.h"
#include "tools/tile_triangles.h"

namespace qlr::test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSceneryName = "Cover";

// Falls back to the bare name when no such program is found, which leaves the search to PATH at
// run time.
std::string SevenZip() { return FindProgram("7za").value_or("7za"); }

void MakeInstallation(const AreaCase& c, const fs::path& xplane) {
  sample::SampleOptions o;
  o.version = c.version;
  // OverFourTiles uses the whole span of the case constants. Every other shape starts one step
  // east of kCaseWest and ends one step north of kCaseSouth.
  const bool fourTiles = c.shape == AreaShape::OverFourTiles;
  o.west = fourTiles ? kCaseWest : kCaseWest + 1;
  o.east = kCaseEast;
  o.south = kCaseSouth;
  o.north = fourTiles ? kCaseNorth : kCaseSouth + 1;
  o.triangles = c.triangles;
  o.seed = c.tileSeed;
  o.packed = true;
  o.sevenZip = SevenZip();
  o.output = xplane.string();
  ToolProcess tools;
  sample::WriteSampleInstallation(o, tools);
}

void Configure(const AreaCase& c, const fs::path& xplane, RecordingRunContext& ctx) {
  Settings& s = ctx.settings;
  s.txtSceneryName = kSceneryName;
  s.txtLonImages = std::to_string(c.lonImages);
  s.txtLatImages = std::to_string(c.latImages);
  s.cmboCoordinates = CoordinatesEntireArea;
  s.txtLonWest = c.west;
  s.txtLonEast = c.east;
  s.txtLatSouth = c.south;
  s.txtLatNorth = c.north;
  s.cmboMethod = MethodNewMesh;
  // Any version other than 9 maps to Version11.
  s.cmboVersion = c.version == 9 ? Version9 : Version11;
  s.cmboImageryLatitude = c.mercator ? ImageryMercator : ImageryLinear;
  s.chkCoverWater = c.coverWater;
  ctx.paths.XPlanePath = xplane.string();
  ctx.paths.DSFToolPath = ToolPath("dsftool");
  ctx.paths.SevenZipPath = SevenZip();
}

}  // namespace

AreaCaseOutcome RunAreaCase(const AreaCase& c, const fs::path& workFolder, const fs::path& keepFolder) {
  AreaCaseOutcome outcome;
  const fs::path work = fs::absolute(workFolder);
  // An empty keep folder stays empty, which turns off the copying of tile texts later on. Both
  // paths are made absolute before ScopedChdir changes the working directory, so relative paths
  // still point where the caller meant.
  const fs::path keep = keepFolder.empty() ? keepFolder : fs::absolute(keepFolder);
  // Emptying the folder keeps files from an earlier run from being read as this run's output.
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path xplane = work / "X-Plane";
  MakeInstallation(c, xplane);

  RecordingRunContext ctx;
  Generation gen;
  gen.flags.RunMode = "xplane";
  Configure(c, xplane, ctx);
  // The run works in its own folder, as the program does in its folder: the unpacking of packed
  // tiles happens there.
  const ScopedChdir cwd(work);
  // The clock starts after the installation is made, so the time counts only the run.
  const auto start = std::chrono::steady_clock::now();
  try {
    GenerateXPlane(gen, ctx);
  } catch (const std::exception& e) {
    outcome.problems.push_back(std::string("the run failed: ") + e.what());
    // A run that throws leaves ran false and tilesChecked at 0.
    return outcome;
  }
  outcome.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const std::vector<std::string> lines = ctx.logLines();
  // The closing line has to be second to last in the log; a log of fewer than two lines counts as
  // not run.
  outcome.ran = lines.size() >= 2 && lines[lines.size() - 2].starts_with("Done in ");
  if (!outcome.ran) {
    outcome.problems.push_back("the run did not end with its closing line; its last line: " +
                               (lines.empty() ? std::string("none") : lines.back()));
    return outcome;
  }

  for (std::size_t t = 0; t < gen.tiles.size(); ++t) {
    // Each tile left in gen.tiles after the run is found on disk by its south-west corner.
    const int west = gen.tiles.DSFWest[t], south = gen.tiles.DSFSouth[t];
    const std::string tile = TileName(west, south);
    const fs::path dsf = xplane / "Custom Scenery" / kSceneryName / "Earth nav data" /
                         TileFolderName(west, south) / (tile + ".dsf");
    if (!fs::exists(dsf)) {
      // A tile whose ground in the area is all water, with Cover Water off, has nothing to
      // rebuild: X-Plane keeps showing the installed tile.
      const std::string writing = "Writing new DSF " + std::to_string(t + 1);
      // A missing file is a problem only when the log announced writing that tile. Tiles are
      // numbered from 1 in the log, so index 0 is looked up as "Writing new DSF 1".
      if (std::find(lines.begin(), lines.end(), writing) != lines.end()) {
        outcome.problems.push_back(tile + ": no tile written");
      }
      continue;
    }
    std::vector<std::string> problems;
    std::string failure;
    const std::string text = WrittenDSFText(dsf, work, failure);
    if (!failure.empty()) problems.push_back(failure);
    // An empty text skips both the copy to keep and the cover check.
    if (!text.empty() && !keep.empty()) {
      fs::create_directories(keep);
      std::ofstream(keep / (tile + ".txt"), std::ios::binary) << text;
    }
    // With Cover Water off the water stays whole across the area's border (tile_cover.h).
    if (!text.empty()) {
      problems = TileCoverProblems(PatchTriangles(text, 1), west, south,
                                   c.coverWater ? CoverRules::Exact : CoverRules::KeptWater);
    }
    for (const std::string& problem : problems) outcome.problems.push_back(tile + ": " + problem);
    // Every tile whose file exists counts as checked, even when its conversion failed; the tiles
    // skipped above do not count.
    ++outcome.tilesChecked;
  }
  return outcome;
}

}  // namespace qlr::test
