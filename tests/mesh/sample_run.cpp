/*
 * Sets up test runs on sample installations. MakeSampleInstallation writes an installation with
 * the make-sample-xplane tool, SampleRun::SetUp passes an area's window values through
 * SetupGeneration, and failure() returns the run's log once set-up stops.
 */
#include "sample_run.h"

#include "project/run_setup.h"

namespace qlr::test {

namespace fs = std::filesystem;

// A program that is not found gives an empty path; for 7za that empty path goes straight into the
// settings.
std::string ProgramOnPath(const std::string& name) { return FindProgram(name).value_or(""); }

int MakeSampleInstallation(const fs::path& folder, const std::vector<std::string>& options) {
  Command command = {{std::string(QUILLMERE_TOOLS_DIR) + "/make-sample-xplane", true},
                     {"--output", false},
                     {folder.string(), true}};
  for (const std::string& option : options) command.push_back({option, false});
  ToolProcess runner;
  return runner.Run(command);
}

bool SampleRun::SetUp(const fs::path& xplane, const AreaInputs& area) {
  Settings& s = ctx.settings;
  s.txtSceneryName = "Sample";
  s.txtLonImages = area.lonImages;
  s.txtLatImages = area.latImages;
  s.txtLonWest = area.west;
  s.txtLonEast = area.east;
  s.txtLatSouth = area.south;
  s.txtLatNorth = area.north;
  s.cmboVersion = area.version;
  s.cmboImageryLatitude = area.imageryLatitude;
  ctx.paths.XPlanePath = xplane.string();
  ctx.paths.DSFToolPath = std::string(QUILLMERE_TOOLS_DIR) + "/dsftool";
  ctx.paths.SevenZipPath = ProgramOnPath("7za");
  gen.flags.RunMode = "xplane";
  SetupGeneration(gen, ctx);
  // The process runner is attached only after SetupGeneration has run, and DSFIndex 0 aims the
  // mesh steps at the first tile.
  gen.tools = &tools;
  gen.DSFIndex = 0;
  return gen.flags.InputsValid && gen.flags.AllDSFFound;
}

std::string SampleRun::failure() const {
  std::string lines;
  // Every line, the last one included, ends in a newline.
  for (const std::string& line : ctx.logLines()) lines += line + "\n";
  return lines;
}

}  // namespace qlr::test
