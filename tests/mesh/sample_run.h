#pragma once
// Runs of the mesh steps on sample X-Plane installations written by make-sample-xplane, with
// the DSFTool stand-in behind the wine shim and the installed 7za.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/tool_process.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"

namespace qlr::test {

// Full path of a program found along PATH; empty when there is none.
std::string ProgramOnPath(const std::string& name);

// Writes an installation into folder with make-sample-xplane and the given options; returns its
// exit status.
int MakeSampleInstallation(const std::filesystem::path& folder,
                           const std::vector<std::string>& options);

struct AreaInputs {
  std::string west, east, south, north;
  std::string lonImages = "2", latImages = "2";
  int version = Version10;
  int imageryLatitude = ImageryLinear;
};

// A run set up on an installation (SetupGeneration with the window's values), ready for the
// mesh steps of its first tile; tools is the process runner the steps use.
class SampleRun {
 public:
  // Returns false (with the logged reason in failure()) when the set-up does not go on.
  bool SetUp(const std::filesystem::path& xplane, const AreaInputs& area);
  std::string failure() const;

  Generation gen;
  RecordingRunContext ctx;
  ToolProcess tools;
};

}  // namespace qlr::test
