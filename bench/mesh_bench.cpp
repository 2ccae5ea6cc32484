// mesh_bench: times the mesh steps of one DSF tile on a large generated X-Plane 10 tile.
//
//   mesh_bench [--triangles N] [--work DIR] [--road xplane|ac3d]
//
// Writes a sample installation with one 7z-packed tile of about N terrain triangles (default
// 2000000) with make-sample-xplane, sets up a run whose 16 x 16 images cover the middle quarter
// of the tile, and runs the steps one after another, each on what the previous ones left, as
// the X-Plane driver does (or, with --road ac3d, as the AC3D export does, up to the model file
// written into the work folder). DSFTool is the stand-in, started through the wine shim (the
// build's tools folder goes first on PATH); 7-Zip is the installed 7za. For each step it prints
// the wall time, the time spent in outside programs within it, and the process's peak memory so
// far.

#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "mesh/area_edge_cut.h"
#include "mesh/dsf_import.h"
#include "mesh/elevation_raster.h"
#include "mesh/elevation_resolving.h"
#include "mesh/final_triangles.h"
#include "mesh/multi_image_cut.h"
#include "mesh/st_coords_and_normals.h"
#include "mesh/triangle_sort.h"
#include "output/ac3d_writer.h"
#include "output/new_dsf_writer.h"
#include "output/ter_writer.h"
#include "platform/tool_process.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "project/run_setup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct BenchStep {
  const char* name;
  void (*run)(qlr::Generation&, qlr::RunContext&);
};

// The steps in the X-Plane driver's order; a later step adds itself with one line here.
constexpr BenchStep kSteps[] = {
    {"import (ReadDSFTriangles)", qlr::ReadDSFTriangles},
    {"sort (SortTriangles)", qlr::SortTriangles},
    {"area-edge cut (CorrectAreaEdgeTriangles)", qlr::CorrectAreaEdgeTriangles},
    {"multi-image cut (CorrectMultiImageTriangles)", qlr::CorrectMultiImageTriangles},
    {"final triangles (CreateFinalTrianglesFromSpentCut)",
     qlr::CreateFinalTrianglesFromSpentCut},
    {"elevation resolving (ResolveElevations)", qlr::ResolveElevations},
    {"texture coordinates and normals (SetSTCoordsAndNormals)", qlr::SetSTCoordsAndNormals},
    {"new DSF (WriteNewDSF)", qlr::WriteNewDSF},
};

// The AC3D export's road over the same tile, in the AC3D driver's order, ending with the model.
constexpr BenchStep kAC3DSteps[] = {
    {"import (ReadDSFTriangles)", qlr::ReadDSFTriangles},
    {"raster (SetElevationsFromSRTM)", qlr::SetElevationsFromSRTM},
    {"sort (SortTriangles)", qlr::SortTriangles},
    {"area-edge cut (CorrectAreaEdgeTriangles)", qlr::CorrectAreaEdgeTriangles},
    {"multi-image cut (CorrectMultiImageTriangles)", qlr::CorrectMultiImageTriangles},
    {"final triangles (CreateFinalTriangles)", qlr::CreateFinalTriangles},
    {"texture coordinates (SetSTCoordsAndNormals)", qlr::SetSTCoordsAndNormals},
    {"AC3D model (WriteAC3DFile)", qlr::WriteAC3DFile},
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Megabytes of 10^6 bytes, as the text's size is given.
double PeakMegabytes(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;  // ru_maxrss is in kibibytes
}

// Runs the real programs and keeps the time they take.
class TimedToolRunner final : public qlr::ToolRunner {
 public:
  int Run(const qlr::Command& command) override {
    if (command.size() >= 5 && command[2].text == "--text2dsf") {
      std::error_code ec;
      convertedTextBytes_ = fs::file_size(command[3].text, ec);
    }
    const auto start = Clock::now();
    const int status = runner_.Run(command);
    spent_ += Clock::now() - start;
    return status;
  }
  double TakeSeconds() {
    const double s = Seconds(spent_);
    spent_ = {};
    return s;
  }
  // Bytes of the last text handed to DSFTool's --text2dsf: the new DSF's text, which the step
  // removes once converted.
  std::uintmax_t ConvertedTextBytes() const { return convertedTextBytes_; }

 private:
  qlr::ToolProcess runner_;
  Clock::duration spent_{};
  std::uintmax_t convertedTextBytes_ = 0;
};

struct Options {
  long long triangles = 2000000;
  std::string work;
  std::string road = "xplane";
};

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--triangles" && i + 1 < argc)
      o.triangles = std::atoll(argv[++i]);
    else if (arg == "--work" && i + 1 < argc)
      o.work = argv[++i];
    else if (arg == "--road" && i + 1 < argc && (std::string(argv[i + 1]) == "xplane" ||
                                                 std::string(argv[i + 1]) == "ac3d"))
      o.road = argv[++i];
    else
      throw std::invalid_argument(
          "usage: mesh_bench [--triangles N] [--work DIR] [--road xplane|ac3d]");
  }
  return o;
}

void GenerateInstallation(const Options& o, const fs::path& xplane, qlr::ToolRunner& tools) {
  const auto start = Clock::now();
  const int status = tools.Run({{std::string(QUILLMERE_TOOLS_DIR) + "/make-sample-xplane", true},
                                {"--output", false},
                                {xplane.string(), true},
                                {"--version", false},
                                {"10", false},
                                {"--west", false},
                                {"-90", false},
                                {"--east", false},
                                {"-89", false},
                                {"--south", false},
                                {"33", false},
                                {"--north", false},
                                {"34", false},
                                {"--triangles", false},
                                {std::to_string(o.triangles), false}});
  if (status != 0) throw std::runtime_error("make-sample-xplane failed");
  std::printf("sample tile generated (make-sample-xplane, packed with 7za): %.2f s\n",
              Seconds(Clock::now() - start));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    setenv("PATH", (std::string(QUILLMERE_TOOLS_DIR) + ":" + oldPath).c_str(), 1);

    fs::path work = options.work;
    const bool ownWork = work.empty();
    if (ownWork) {
      std::string pattern = (fs::temp_directory_path() / "quillmere-bench-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a work folder");
      work = pattern;
    }
    const fs::path xplane = work / "X-Plane 10";

    TimedToolRunner tools;
    qlr::ToolProcess plainRunner;
    GenerateInstallation(options, xplane, plainRunner);

    qlr::RecordingRunContext ctx;
    ctx.settings.txtSceneryName = "Bench";
    ctx.settings.txtLonImages = "16";
    ctx.settings.txtLatImages = "16";
    ctx.settings.txtLonWest = "-89.75";
    ctx.settings.txtLonEast = "-89.25";
    ctx.settings.txtLatSouth = "33.25";
    ctx.settings.txtLatNorth = "33.75";
    ctx.settings.cmboVersion = qlr::Version10;
    ctx.paths.XPlanePath = xplane.string();
    ctx.paths.DSFToolPath = std::string(QUILLMERE_TOOLS_DIR) + "/dsftool";
    ctx.paths.SevenZipPath = qlr::FindProgram("7za").value_or("");
    if (ctx.paths.SevenZipPath.empty()) throw std::runtime_error("7za not found on PATH");

    ctx.settings.cmboMethod = qlr::MethodNewMesh;
    const bool ac3d = options.road == "ac3d";
    const std::span<const BenchStep> steps = ac3d ? std::span<const BenchStep>(kAC3DSteps)
                                                  : std::span<const BenchStep>(kSteps);
    // The model is written into the working directory, as into the program's folder.
    if (ac3d) fs::current_path(work);

    qlr::Generation gen;
    gen.flags.RunMode = options.road;
    qlr::SetupGeneration(gen, ctx);
    if (!gen.flags.InputsValid || !gen.flags.AllDSFFound || gen.tiles.size() != 1) {
      for (const std::string& line : ctx.logLines()) std::cerr << line << "\n";
      throw std::runtime_error("the run set-up failed");
    }
    gen.tools = &tools;
    gen.DSFIndex = 0;

    // The new DSF names one terrain per image; the driver writes those definitions first. The
    // AC3D export writes none.
    if (!ac3d) qlr::WriteTERFiles(gen, ctx);

    std::printf("%-58s %9s %9s %11s\n", "step", "wall s", "tools s", "peak MB");
    double textMegabytes = 0, importOwn = 0, allOwn = 0;
    std::size_t finalColumns = 0;
    for (const BenchStep& step : steps) {
      const auto start = Clock::now();
      step.run(gen, ctx);
      const double wall = Seconds(Clock::now() - start);
      const double inTools = tools.TakeSeconds();
      allOwn += wall - inTools;
      std::printf("%-58s %9.3f %9.3f %11.1f\n", step.name, wall, inTools,
                  PeakMegabytes(RUSAGE_SELF));
      if (step.run == qlr::ReadDSFTriangles) {
        textMegabytes = static_cast<double>(gen.tables.DSFLines.byteSize()) / 1e6;
        importOwn = wall - inTools;
        std::printf("  text: %.1f MB, %zu lines; %.1f MB/s without the outside programs\n",
                    textMegabytes, gen.tables.DSFLines.size(), textMegabytes / importOwn);
        std::printf("  tables: PlanePoints %zu columns, BadEdgeTris %zu, BadTris %zu columns\n",
                    gen.tables.PlanePoints.size(), gen.tables.BadEdgeTris.size(),
                    gen.tables.BadTris.size());
      } else if (step.run == qlr::CorrectMultiImageTriangles) {
        std::printf("  NewGoodTris %zu columns\n", gen.tables.NewGoodTris.size());
      } else if (step.run == qlr::CreateFinalTrianglesFromSpentCut) {
        finalColumns = gen.tables.FinalGoodTris.size();
        std::printf("  FinalGoodTris %zu columns\n", finalColumns);
      } else if (step.run == qlr::WriteNewDSF) {
        const double written = static_cast<double>(tools.ConvertedTextBytes()) / 1e6;
        std::printf("  new text: %.1f MB, %.1f MB/s without the outside programs\n", written,
                    written / (wall - inTools));
      } else if (step.run == qlr::WriteAC3DFile) {
        const double megabytes = static_cast<double>(fs::file_size(gen.AC3DFileName)) / 1e6;
        std::printf("  model: %.1f MB, %.1f MB/s\n", megabytes, megabytes / wall);
      }
    }
    std::printf("own work of the whole tile (without outside programs): %.3f s, %.2f x the import's\n",
                allOwn, allOwn / importOwn);
    std::printf("peak memory: %.1f MB (%.2f x the text); outside programs' peak %.1f MB\n",
                PeakMegabytes(RUSAGE_SELF), PeakMegabytes(RUSAGE_SELF) / textMegabytes,
                PeakMegabytes(RUSAGE_CHILDREN));
    if (ownWork) fs::remove_all(work);
  } catch (const std::exception& e) {
    std::cerr << "mesh_bench: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
