#pragma once
// The walk over a tile's DSF text that finds its terrain definitions and the triangles of its
// terrain patches. The import selects triangles with it and the new-DSF writer walks the same
// lines again, pairing its triangles with the import's by their anchor lines, so both must see
// the same triangles in the same order with the same anchor lines: this file is that contract.
//
// A pass looks at line L and moves on to L + 1 unless it reads a whole structure:
//   - a line containing "TERRAIN_DEF" is a terrain definition;
//   - a line containing "BEGIN_PATCH" heads a patch; an overlay patch (flags "2") and, without
//     Cover Water, a water patch (terrain index "0") are skipped up to and including their
//     "END_PATCH" line; the primitives of any other patch are met by the following passes;
//   - a line containing "BEGIN_PRIMITIVE 0", "1" or "2" heads a triangle list, strip or fan,
//     whose vertex lines follow up to its "END_PRIMITIVE" line. A list or fan walk ends on that
//     line, a strip walk on the first line of its last vertex pair; the lines up to the end of
//     the primitive are then passed over one by one.
//
// DSFTool never writes a malformed text, but a damaged one never makes the walk read past the
// last line:
//   - a primitive without "END_PRIMITIVE" ends before the next line that heads a primitive or a
//     patch or ends a patch, or at the end of the text;
//   - a skipped patch without "END_PATCH" ends before the next line that heads a patch, or at
//     the end of the text;
//   - a primitive of fewer than three vertex lines yields no triangle, and the one or two lines
//     left over at the end of a list whose lines are not a multiple of three yield none.

#include <cstddef>
#include <string_view>

#include "project/text_lines.h"

namespace qlr {

enum class PrimitiveKind { List, Strip, Fan };

// The vertex lines of one primitive: lines first .. first + count - 1.
struct DSFPrimitive {
  PrimitiveKind kind = PrimitiveKind::List;
  std::size_t first = 0;
  std::size_t count = 0;
};

// One triangle: its three vertex lines in vertex order, and the line that identifies it.
struct DSFTriangleLines {
  std::size_t vertex[3] = {0, 0, 0};
  std::size_t anchor = 0;
};

// The line where the vertex lines of a primitive that start on line `first` end: its
// "END_PRIMITIVE" line, or, when that is missing, the next line that heads a primitive or a
// patch or ends a patch, or the end of the text (lines.size()).
std::size_t PrimitiveEnd(const TextLines& lines, std::size_t first);

// True when a patch with this "BEGIN_PATCH" line is skipped: its flags (word 5) are exactly
// "2", or its terrain index (word 2) is exactly "0" and Cover Water is off.
bool SkipsPatch(std::string_view beginPatchLine, bool coverWater);

class DSFWalkHandler {
 public:
  virtual ~DSFWalkHandler() = default;
  virtual void TerrainDef(std::size_t line) = 0;
  virtual void Primitive(const DSFPrimitive& primitive) = 0;
  // After every pass, with the line the next pass looks at.
  virtual void PassDone(std::size_t next) = 0;
};

// Walks every line of the text once.
void WalkDSFLines(const TextLines& lines, bool coverWater, DSFWalkHandler& handler);

// Calls f(const DSFTriangleLines&) for each triangle of the primitive, in order:
//   list:  lines j, j + 1, j + 2 for j = first, first + 3, ...; anchor j;
//   strip: triangle k uses vertices k, k + 1, k + 2 when k is even and k, k + 2, k + 1 when k is
//          odd (the strip's alternating turn); triangles 2m and 2m + 1 have the anchor of
//          vertex 2m;
//   fan:   triangle k uses the centre (first) and vertices k + 1, k + 2; anchor the centre.
template <class F>
void ForEachTriangle(const DSFPrimitive& p, F&& f) {
  if (p.count < 3) return;
  DSFTriangleLines t;
  switch (p.kind) {
    case PrimitiveKind::List:
      for (std::size_t j = p.first; j + 2 < p.first + p.count; j += 3) {
        t.vertex[0] = j;
        t.vertex[1] = j + 1;
        t.vertex[2] = j + 2;
        t.anchor = j;
        f(static_cast<const DSFTriangleLines&>(t));
      }
      break;
    case PrimitiveKind::Strip:
      for (std::size_t k = 0; k + 2 < p.count; ++k) {
        const std::size_t j = p.first + k;
        const bool odd = (k & 1) != 0;
        t.vertex[0] = j;
        t.vertex[1] = odd ? j + 2 : j + 1;
        t.vertex[2] = odd ? j + 1 : j + 2;
        t.anchor = odd ? j - 1 : j;
        f(static_cast<const DSFTriangleLines&>(t));
      }
      break;
    case PrimitiveKind::Fan:
      for (std::size_t k = 0; k + 2 < p.count; ++k) {
        t.vertex[0] = p.first;
        t.vertex[1] = p.first + k + 1;
        t.vertex[2] = p.first + k + 2;
        t.anchor = p.first;
        f(static_cast<const DSFTriangleLines&>(t));
      }
      break;
  }
}

}  // namespace qlr
