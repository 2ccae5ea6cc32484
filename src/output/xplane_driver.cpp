#include "output/xplane_driver.h"

#include <array>
#include <chrono>

#include "mesh/area_edge_cut.h"
#include "mesh/dsf_import.h"
#include "mesh/elevation_resolving.h"
#include "mesh/final_triangles.h"
#include "mesh/multi_image_cut.h"
#include "mesh/st_coords_and_normals.h"
#include "mesh/triangle_sort.h"
#include "output/new_dsf_writer.h"
#include "output/new_mesh_tiles.h"
#include "output/overlays_and_excludes.h"
#include "output/overlay_dsf.h"
#include "output/pol_writer.h"
#include "output/run_separator.h"
#include "output/ter_writer.h"
#include "output/tool_runner_scope.h"
#include "platform/tool_process.h"
#include "project/run_setup.h"

namespace qlr {

namespace {

// Returns false when a cancel request ended the run.
bool GenerateNewMesh(Generation& gen, RunContext& ctx) {
  ctx.LogMessage(RunSeparator, false);
  ctx.LogMessage("Generating X-Plane files via Method 1", true);
  WriteTERFiles(gen, ctx);
  // The per-tile steps, in their order; the cancel flag is tested before each one. Nothing on
  // this road reads NewGoodTris once the final triangles are made, so they take its columns.
  const std::array<TileStep, 9> steps{ReadDSFTriangles,
                                      SortTriangles,
                                      CorrectAreaEdgeTriangles,
                                      CorrectMultiImageTriangles,
                                      CreateFinalTrianglesFromSpentCut,
                                      ResolveElevations,
                                      SetSTCoordsAndNormals,
                                      WriteNewDSF,
                                      ProcessOverlaysAndExcludes};
  if (!RunNewMeshTiles(gen, ctx, steps)) return false;
  gen.DefLines = {};
  return true;
}

void GenerateDrapedPolygons(Generation& gen, RunContext& ctx) {
  ctx.LogMessage(RunSeparator, false);
  ctx.LogMessage("Generating X-Plane files via Method 2", true);
  WritePOLFiles(gen, ctx);
  const int tileCount = static_cast<int>(gen.tiles.size());
  for (int tile = 0; tile < tileCount; ++tile) {
    gen.DSFIndex = tile;
    WriteNewOverlayDSF(gen, ctx);
  }
  gen.DefLines = {};
}

}  // namespace

std::string DoneMessage(std::int64_t milliseconds, const std::string& sceneryName) {
  const std::int64_t hours = milliseconds / 3600000;
  const std::int64_t minutes = milliseconds / 60000 - 60 * hours;
  const std::int64_t seconds = milliseconds / 1000 - 60 * (milliseconds / 60000);
  return "Done in " + std::to_string(hours) + "h:" + std::to_string(minutes) + "m:" +
         std::to_string(seconds) + "s. Place your images in \"Custom Scenery\\" + sceneryName +
         "\\textures\"";
}

void GenerateXPlane(Generation& gen, RunContext& ctx) {
  SetupGeneration(gen, ctx);
  // The set-up has already said why when it stops the run.
  if (!gen.flags.AllDSFFound || !gen.flags.InputsValid) return;

  // A monotonic clock: a run across midnight or a clock change counts its true duration.
  const auto start = std::chrono::steady_clock::now();
  {
    ToolProcess process;
    ToolRunnerScope tools(gen, process);
    if (gen.settings.cmboMethod == MethodNewMesh) {
      if (!GenerateNewMesh(gen, ctx)) return;
    } else {
      GenerateDrapedPolygons(gen, ctx);
    }
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  ctx.LogMessage(DoneMessage(elapsed.count(), gen.settings.txtSceneryName), true);
  ctx.LogMessage(RunSeparator, false);
}

}  // namespace qlr
