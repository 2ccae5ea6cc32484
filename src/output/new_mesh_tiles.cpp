#include "output/new_mesh_tiles.h"

#include <cstddef>

#include "output/normal_log_dump.h"
#include "mesh/kept_dsf_text.h"

namespace qlr {

bool RunNewMeshTiles(Generation& gen, RunContext& ctx, std::span<const TileStep> steps) {
  // The count is taken once: the steps never change the tile list.
  const int tileCount = static_cast<int>(gen.tiles.size());
  for (int tile = 0; tile < tileCount; ++tile) {
    gen.DSFIndex = tile;
    for (const TileStep& step : steps) {
      if (gen.flags.CancelRequested) return false;
      step(gen, ctx);
    }
    FinishNewMeshTile(gen);
  }
  return true;
}

void FinishNewMeshTile(Generation& gen) {
  if (gen.flags.DebugOutput) AppendNormalLogDump(gen);
  // Debug output mode keeps DSFTool's rasters for inspection.
  if (IsVersion10Or11(gen.settings) && !gen.flags.DebugOutput) {
    DeleteTileRasterFiles(gen.tiles.DSFFiles.at(static_cast<std::size_t>(gen.DSFIndex)));
  }
  gen.tables.ReleaseTile();
}

}  // namespace qlr
