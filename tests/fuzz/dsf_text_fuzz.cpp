// libFuzzer target for what the import does with a tile's DSFTool text: the split into lines,
// the walk over patches and primitives, and the reading of every vertex line of the triangles
// it keeps. A damaged text must never make any of it read past the text or crash.
//
// Each input is walked with and without Cover Water; the scenery area is the middle of the tile that the text's
// "PROPERTY sim/west" and "sim/south" lines name (0, 0 without them), so that real texts keep
// triangles inside the area and across its border.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mesh/dsf_text_line.h"
#include "mesh/dsf_walk.h"
#include "mesh/triangle_selection.h"
#include "project/numbers.h"
#include "project/program_state.h"

namespace {

using namespace qlr;

class ImportLikeWalk final : public DSFWalkHandler {
 public:
  ImportLikeWalk(const TextLines& lines, const AreaRect& area) : selector_(lines, area) {}

  void TerrainDef(std::size_t) override { ++terrainDefs_; }
  void Primitive(const DSFPrimitive& primitive) override { selector_.Add(primitive); }
  void PassDone(std::size_t) override {}
  void WriteTables(TileTables& tables) const { selector_.WriteTables(tables); }

 private:
  TriangleSelector selector_;
  std::size_t terrainDefs_ = 0;
};

AreaRect MiddleOfTile(const TextLines& lines) {
  double west = 0;
  double south = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (!LineContains(line, "PROPERTY")) continue;
    const std::string_view name = LineWord(line, 2);
    if (name == "sim/west") west = ParseFloat(LineWord(line, 3));
    if (name == "sim/south") south = ParseFloat(LineWord(line, 3));
  }
  return {west + 0.25, west + 0.75, south + 0.25, south + 0.75};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TextLines lines;
  lines.LoadText(std::string(reinterpret_cast<const char*>(data), size));
  const AreaRect area = MiddleOfTile(lines);
  for (const bool coverWater : {false, true}) {
    TileTables tables;
    ImportLikeWalk walk(lines, area);
    WalkDSFLines(lines, coverWater, walk);
    walk.WriteTables(tables);
  }
  return 0;
}
