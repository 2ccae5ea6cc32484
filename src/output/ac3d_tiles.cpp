#include "output/ac3d_tiles.h"

#include "output/ac3d_writer.h"

namespace qlr {

namespace {

// Returns false when the tile was left at a cancel test or at the X-Plane 8/9 stop.
bool RunAC3DTile(Generation& gen, RunContext& ctx, const AC3DTileSteps& steps) {
  if (gen.flags.CancelRequested) return false;
  steps.import(gen, ctx);
  if (gen.flags.CancelRequested) return false;
  // Only X-Plane 10 and 11 tiles come with the raster the models need for their heights.
  if (!IsVersion10Or11(gen.settings)) return false;
  steps.raster(gen, ctx);
  for (const TileStep& step : steps.mesh) {
    if (gen.flags.CancelRequested) return false;
    step(gen, ctx);
  }
  if (!gen.tables.FinalGoodTris.empty()) WriteAC3DFile(gen, ctx);
  gen.tables.ReleaseTile();
  return true;
}

}  // namespace

bool RunAC3DTiles(Generation& gen, RunContext& ctx, const AC3DTileSteps& steps) {
  // The count is taken once: the steps never change the tile list.
  const int tileCount = static_cast<int>(gen.tiles.size());
  for (int tile = 0; tile < tileCount; ++tile) {
    gen.DSFIndex = tile;
    if (!RunAC3DTile(gen, ctx, steps)) return false;
  }
  return true;
}

}  // namespace qlr
