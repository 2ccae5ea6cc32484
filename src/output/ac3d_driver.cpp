#include "output/ac3d_driver.h"

#include <array>

#include "mesh/area_edge_cut.h"
#include "mesh/dsf_import.h"
#include "mesh/elevation_raster.h"
#include "mesh/final_triangles.h"
#include "mesh/multi_image_cut.h"
#include "mesh/st_coords_and_normals.h"
#include "mesh/triangle_sort.h"
#include "output/ac3d_tiles.h"
#include "output/run_separator.h"
#include "output/tool_runner_scope.h"
#include "platform/tool_process.h"
#include "project/run_setup.h"

namespace qlr {

void GenerateAC3D(Generation& gen, RunContext& ctx) {
  SetupGeneration(gen, ctx);
  // The set-up has already said why when it stops the run.
  if (!gen.flags.AllDSFFound || !gen.flags.InputsValid) return;

  ctx.LogMessage(RunSeparator, false);
  ctx.LogMessage("Generating AC3D file(s)", true);
  ToolProcess process;
  ToolRunnerScope tools(gen, process);
  // The mesh steps after the raster, in their order. Elevation resolving is not among them: it
  // serves the new DSF's shared vertices, and the raster has given the models their heights.
  const std::array<TileStep, 5> mesh{SortTriangles, CorrectAreaEdgeTriangles,
                                     CorrectMultiImageTriangles, CreateFinalTriangles,
                                     SetSTCoordsAndNormals};
  if (!RunAC3DTiles(gen, ctx, {ReadDSFTriangles, SetElevationsFromSRTM, mesh})) return;
  ctx.LogMessage("Done! The AC3D file is located in the program directory.", true);
  ctx.LogMessage(RunSeparator, false);
}

}  // namespace qlr
