// Runs the AC3D export without a window, the way the Generate AC3D action does, so that the
// comparison of the two programs can cover the AC3D models too:
//
//   quillmere-ac3d-run [-dbg] -b BATCHFILE
//
// Each line of the batch file names an input file, which is read and exported in turn. The
// program's folder becomes the working directory, where the models (and in debug output mode
// the dumps) are written. The log goes to standard output; a run that does not end with the
// export's closing line exits 1.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "output/ac3d_driver.h"
#include "project/floating_point_mode.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"

namespace {

constexpr const char* kDone = "Done! The AC3D file is located in the program directory.";

int Usage() {
  std::cerr << "usage: quillmere-ac3d-run [-dbg] -b BATCHFILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  qlr::SetFloatingPointMode();
  bool debug = false;
  std::string batch;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-dbg") {
      debug = true;
    } else if (arg == "-b" && i + 1 < argc) {
      batch = argv[++i];
    } else {
      return Usage();
    }
  }
  if (batch.empty()) return Usage();

  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
  std::filesystem::current_path(program.parent_path());
  std::ifstream lines(batch);
  if (!lines) {
    std::cerr << "quillmere-ac3d-run: cannot read " << batch << "\n";
    return 1;
  }

  try {
    for (std::string input; std::getline(lines, input);) {
      qlr::Generation gen;
      gen.flags.RunMode = "ac3d";
      gen.flags.DebugOutput = debug;
      qlr::RecordingRunContext ctx;
      ctx.ApplyInputFile(input);
      qlr::GenerateAC3D(gen, ctx);
      const auto log = ctx.logLines();
      for (const std::string& line : log) std::cout << line << "\n";
      if (log.size() < 2 || log[log.size() - 2] != kDone) {
        std::cerr << "quillmere-ac3d-run: the export of " << input << " did not finish\n";
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "quillmere: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
