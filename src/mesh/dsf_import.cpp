/*
 * Runs the tile's steps in a fixed order: check the index, convert, reset the tables, read the
 * text, then walk it once. During the walk, ImportWalk counts the terrain definitions, hands each
 * primitive to the TriangleSelector and moves the progress. Afterwards the selector writes its
 * tables and both counts go up by one.
 */
#include "mesh/dsf_import.h"

#include <stdexcept>
#include <string>

#include "mesh/dsf_conversion.h"
#include "mesh/dsf_import_dumps.h"
#include "mesh/dsf_text_file.h"
#include "mesh/dsf_walk.h"
#include "mesh/import_progress.h"
#include "mesh/triangle_selection.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

namespace {

class ImportWalk final : public DSFWalkHandler {
 public:
  ImportWalk(Generation& gen, RunContext& ctx)
      : tables_(gen.tables),
        selector_(gen.tables.DSFLines, SceneryArea(gen.globals)),
        progress_(gen.tables.DSFLines.size(), ctx) {}

  // Each terrain definition raises the count and overwrites the line, so the last one seen
  // remains.
  void TerrainDef(std::size_t line) override {
    ++tables_.TerrainDefCount;
    tables_.LastTerrainDefLine = static_cast<std::int32_t>(line);
  }
  void Primitive(const DSFPrimitive& primitive) override { selector_.Add(primitive); }
  void PassDone(std::size_t next) override { progress_.Passed(next); }
  void WriteTables() const { selector_.WriteTables(tables_); }

 private:
  TileTables& tables_;
  TriangleSelector selector_;
  ImportProgress progress_;
};

// DSFLines is not cleared here; the caller clears it just before the text is read.
void StartTileTables(TileTables& tables) {
  tables.TerrainDefCount = 0;
  tables.LastTerrainDefLine = 0;
  tables.PointIndex = {};
  tables.BadEdgePointIndex = {};
  tables.PlanePoints = {};
  tables.BadEdgeTris = {};
}

}  // namespace

void ReadDSFTriangles(Generation& gen, RunContext& ctx) {
  // A negative or too-large index throws before any conversion or table is touched.
  if (gen.DSFIndex < 0 || static_cast<std::size_t>(gen.DSFIndex) >= gen.tiles.DSFFiles.size()) {
    throw std::out_of_range("No DSF tile " + std::to_string(gen.DSFIndex + 1) +
                            " in the tile list");
  }
  const std::string dsf = gen.tiles.DSFFiles[static_cast<std::size_t>(gen.DSFIndex)];
  const std::string tileNumber = FormatNumber(gen.DSFIndex + 1, 1, 0);

  ConvertDSFToText(dsf, tileNumber, gen.paths, gen.tools, ctx);
  ctx.LogMessage("Reading DSF " + tileNumber, true);
  StartTileTables(gen.tables);
  gen.tables.DSFLines.clear();
  ReadDSFText(dsf, gen.flags.DebugOutput, gen.tables.DSFLines);

  ctx.LogMessage("Finding triangles within DSF " + tileNumber, true);
  ctx.SetupProgress(0, 99, 1);
  // The walk is built only after the text is read, because its progress takes the line count then.
  ImportWalk walk(gen, ctx);
  WalkDSFLines(gen.tables.DSFLines, gen.settings.chkCoverWater, walk);
  walk.WriteTables();
  // The count becomes definitions + 1, and the line becomes the one after the last definition: 1
  // when there was none, since it started at 0.
  ++gen.tables.TerrainDefCount;
  ++gen.tables.LastTerrainDefLine;

  if (gen.flags.DebugOutput) WriteImportDumps(gen.tables, gen.DSFIndex);
}

}  // namespace qlr
