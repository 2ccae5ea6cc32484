#include "sample_run.h"

#include <unistd.h>

#include <cstdlib>

#include "project/run_setup.h"

namespace qlr::test {

namespace fs = std::filesystem;

std::string ProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string folders = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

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
  gen.tools = &tools;
  gen.DSFIndex = 0;
  return gen.flags.InputsValid && gen.flags.AllDSFFound;
}

std::string SampleRun::failure() const {
  std::string lines;
  for (const std::string& line : ctx.logLines()) lines += line + "\n";
  return lines;
}

}  // namespace qlr::test
