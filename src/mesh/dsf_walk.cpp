#include "mesh/dsf_walk.h"

#include "mesh/dsf_text_line.h"

namespace qlr {

namespace {

namespace kw = dsf_keyword;

// The line after a skipped patch's "END_PATCH"; when that is missing, the next line that heads
// a patch, or the end of the text.
std::size_t AfterSkippedPatch(const TextLines& lines, std::size_t head) {
  for (std::size_t i = head + 1; i < lines.size(); ++i) {
    if (LineContains(lines[i], kw::EndPatch)) return i + 1;
    if (LineContains(lines[i], kw::BeginPatch)) return i;
  }
  return lines.size();
}

// Reads one primitive whose head is line `head`; returns the line the walk goes on with.
std::size_t WalkPrimitive(const TextLines& lines, PrimitiveKind kind, std::size_t head,
                          DSFWalkHandler& handler) {
  const std::size_t first = head + 1;
  const std::size_t end = PrimitiveEnd(lines, first);
  const DSFPrimitive primitive{kind, first, end - first};
  handler.Primitive(primitive);
  // A strip's walk stops on the first line of its last vertex pair.
  if (kind == PrimitiveKind::Strip && primitive.count >= 3) {
    return first + 2 * ((primitive.count - 1) / 2);
  }
  return end;
}

}  // namespace

std::size_t PrimitiveEnd(const TextLines& lines, std::size_t first) {
  std::size_t e = first;
  for (; e < lines.size(); ++e) {
    if (LineContainsAny(lines[e],
                        {kw::EndPrimitive, kw::BeginPrimitive, kw::BeginPatch, kw::EndPatch})) {
      break;
    }
  }
  return e;
}

bool SkipsPatch(std::string_view beginPatchLine, bool coverWater) {
  std::string_view words[5];
  SplitLineWords(beginPatchLine, words, 5);
  if (words[4] == "2") return true;
  return words[1] == "0" && !coverWater;
}

void WalkDSFLines(const TextLines& lines, bool coverWater, DSFWalkHandler& handler) {
  for (std::size_t l = 0; l < lines.size();) {
    const std::string_view line = lines[l];
    std::size_t next = l + 1;
    if (LineContains(line, kw::TerrainDef)) {
      handler.TerrainDef(l);
    } else if (LineContains(line, kw::BeginPatch)) {
      if (SkipsPatch(line, coverWater)) next = AfterSkippedPatch(lines, l);
    } else if (LineContains(line, kw::BeginList)) {
      next = WalkPrimitive(lines, PrimitiveKind::List, l, handler);
    } else if (LineContains(line, kw::BeginStrip)) {
      next = WalkPrimitive(lines, PrimitiveKind::Strip, l, handler);
    } else if (LineContains(line, kw::BeginFan)) {
      next = WalkPrimitive(lines, PrimitiveKind::Fan, l, handler);
    }
    handler.PassDone(next);
    l = next;
  }
}

}  // namespace qlr
