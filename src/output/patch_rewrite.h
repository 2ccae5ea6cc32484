#pragma once
// Copying a terrain patch of the tile's text into the new text so that, unless overlay patches
// are chosen, the old ground stops at the scenery area's edge:
//   - a triangle that lies in the area (every vertex inside it or on its border) is dropped:
//     the new patches cover it;
//   - any other triangle that reaches into the area is replaced by its part outside the area,
//     which the area-edge cut made (the next GoodEdgeTris entry, when that entry's anchor line in
//     BadEdgePointIndex is the triangle's own), or dropped when no entry belongs to it;
//   - a triangle clear of the area, or touching it only along its border, stays as it is;
//     the import and this rewrite tell these apart by one rule (ClassifyAreaTriangle);
//   - a water patch (terrain "0") keeps every triangle unless Cover Water is on;
//   - with overlay patches nothing is removed: the new patches are drawn over the old ground.
// Strips and fans are written as triangle lists, segments are copied where they stand, and a
// patch or primitive of which nothing is written leaves no line at all.
//
// The triangles, their order and their anchor lines are those of the import's walk
// (mesh/dsf_walk.h): that is what pairs a triangle with its GoodEdgeTris entry.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "mesh/dsf_walk.h"
#include "mesh/triangle_selection.h"
#include "project/text_file_writer.h"
#include "project/text_lines.h"
#include "project/text_tables.h"

namespace qlr {

struct PatchRewriteInput {
  const TextLines& lines;
  const std::vector<std::int32_t>& badEdgePointIndex;
  const EdgePartTable& goodEdgeTris;
  AreaRect area;
  bool useOverlays = false;
  bool coverWater = false;
};

// Rewrites the patches of one tile's text, in text order; the edge-entry counter runs on from
// patch to patch.
class PatchRewriter {
 public:
  PatchRewriter(const PatchRewriteInput& input, TextFileWriter& out)
      : in_(input), out_(out) {}

  // Writes the rewritten patch headed by line `patchLine` (a "BEGIN_PATCH" line) and returns
  // the line after its "END_PATCH" line. A patch left unclosed by a damaged text ends before
  // the next "BEGIN_PATCH" line or at the end of the text.
  std::size_t RewritePatch(std::size_t patchLine);

  // How many GoodEdgeTris entries the patches so far have taken.
  std::size_t edgeEntriesUsed() const { return edgeEntry_; }

 private:
  std::size_t RewritePrimitive(PrimitiveKind kind, std::size_t head);
  std::size_t CopySegment(std::size_t first);
  void Triangle(const DSFTriangleLines& t, std::size_t first);
  bool EntryMatches(std::size_t anchor) const;
  void Keep(const DSFTriangleLines& t);
  void Replace(const DSFTriangleLines& t);
  void OpenPrimitive();
  void WriteKeptLines();

  const PatchRewriteInput in_;
  TextFileWriter& out_;
  std::size_t edgeEntry_ = 0;

  std::size_t patchLine_ = 0;
  bool patchWritten_ = false;
  bool keepsWater_ = false;

  std::string_view header_;
  bool headerWritten_ = false;
  std::vector<VertexPlace> places_;  // the current primitive's vertices
  // Kept vertex lines not yet written, [keptFirst_, keptEnd_): the kept triangles of a list
  // follow each other, and a run of unchanged lines is copied in one piece.
  std::size_t keptFirst_ = 0;
  std::size_t keptEnd_ = 0;
};

}  // namespace qlr
