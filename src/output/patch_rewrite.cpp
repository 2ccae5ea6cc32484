/*
 * Walks a patch's lines once and sends each triangle of its lists, strips and fans through
 * Triangle, which drops it, replaces it with the next edge entry's lines, or keeps it. Kept
 * triangles whose vertex lines follow on in the text gather into one pending run that is copied in
 * a single write; any other kept triangle flushes that run and writes its own three lines. The
 * patch line and the primitive header are held back until OpenPrimitive writes them before the
 * first output, and their closing lines are written only when the opening line was.
 */
#include "output/patch_rewrite.h"

#include "mesh/dsf_text_line.h"
#include "output/edge_part_lines.h"

namespace qlr {

namespace {

namespace kw = dsf_keyword;
constexpr std::string_view kBeginSegment = "BEGIN_SEGMENT";
constexpr std::string_view kEndSegment = "END_SEGMENT";
// Strips and fans are written as triangle lists.
constexpr std::string_view kListHeader = "BEGIN_PRIMITIVE 0";
constexpr std::string_view kWaterTerrain = "0";

}  // namespace

std::size_t PatchRewriter::RewritePatch(std::size_t patchLine) {
  const TextLines& lines = in_.lines;
  patchLine_ = patchLine;
  patchWritten_ = false;
  // Word 2 of the BEGIN_PATCH line is compared with the water terrain; such a patch keeps every
  // triangle unless Cover Water is on.
  keepsWater_ = LineWord(lines[patchLine], 2) == kWaterTerrain && !in_.coverWater;

  std::size_t n = patchLine + 1;
  // Stopping at a BEGIN_PATCH as well keeps an unclosed patch from swallowing the next one.
  while (n < lines.size() && !LineContainsAny(lines[n], {kw::EndPatch, kw::BeginPatch})) {
    const std::string_view line = lines[n];
    if (LineContains(line, kw::BeginList)) {
      n = RewritePrimitive(PrimitiveKind::List, n);
    } else if (LineContains(line, kw::BeginStrip)) {
      n = RewritePrimitive(PrimitiveKind::Strip, n);
    } else if (LineContains(line, kw::BeginFan)) {
      n = RewritePrimitive(PrimitiveKind::Fan, n);
    } else if (LineContains(line, kBeginSegment)) {
      n = CopySegment(n);
    } else {
      ++n;  // nothing else of a patch is carried over
    }
  }
  // With no END_PATCH here, nothing is consumed and the caller resumes at n, so the next patch
  // starts from that line.
  if (n == lines.size() || !LineContains(lines[n], kw::EndPatch)) return n;
  // The closing line goes out only when the patch line did, so a patch with nothing kept leaves no
  // line.
  if (patchWritten_) out_.WriteLine(lines[n]);
  return n + 1;
}

std::size_t PatchRewriter::CopySegment(std::size_t first) {
  const TextLines& lines = in_.lines;
  std::size_t n = first;
  for (; n < lines.size(); ++n) {
    out_.WriteLine(lines[n]);
    if (LineContains(lines[n], kEndSegment)) return n + 1;
  }
  return n;
}

std::size_t PatchRewriter::RewritePrimitive(PrimitiveKind kind, std::size_t head) {
  const TextLines& lines = in_.lines;
  const std::size_t first = head + 1;
  const std::size_t end = PrimitiveEnd(lines, first);
  const DSFPrimitive primitive{kind, first, end - first};
  // The header is held, not written, until a triangle is output; strips and fans take the list
  // header because their triangles are written as separate vertex triples.
  header_ = kind == PrimitiveKind::List ? lines[head] : kListHeader;
  headerWritten_ = false;

  // Places are needed only for classifying; with overlays every triangle is kept.
  if (!in_.useOverlays) ReadVertexPlaces(lines, primitive, in_.area, places_);
  // Triangle indexes places_ by vertex line minus first, so places_ must hold this primitive's
  // lines in order from first.
  ForEachTriangle(primitive, [&](const DSFTriangleLines& t) { Triangle(t, first); });
  // Flushes the pending run before the END_PRIMITIVE line, which would otherwise come out ahead of
  // it.
  WriteKeptLines();

  const bool closed = end < lines.size() && LineContains(lines[end], kw::EndPrimitive);
  // An unclosed primitive's end line is left for the patch loop to examine.
  if (!closed) return end;
  if (headerWritten_) out_.WriteLine(lines[end]);
  return end + 1;
}

void PatchRewriter::Triangle(const DSFTriangleLines& t, std::size_t first) {
  if (in_.useOverlays) {
    Keep(t);
    return;
  }
  // The import's own decision, so that every crossing triangle meets the outside part the
  // area-edge cut made of it, in the same order.
  const TriangleClass kind = ClassifyAreaTriangle(
      places_[t.vertex[0] - first], places_[t.vertex[1] - first], places_[t.vertex[2] - first],
      in_.area);
  // An entry is taken only when its anchor is this triangle's, so entries pair with crossing
  // triangles in walk order; a crossing triangle without a match falls through and is dropped
  // unless water is kept.
  if (kind == TriangleClass::Crossing && EntryMatches(t.anchor)) {
    Replace(t);
    ++edgeEntry_;
    return;
  }
  // The images cover what reaches into the area, unless the water stays under them.
  if (kind != TriangleClass::Dropped && !keepsWater_) return;
  Keep(t);
}

bool PatchRewriter::EntryMatches(std::size_t anchor) const {
  // Once edgeEntry_ passes the end of either table, no further triangle matches.
  return edgeEntry_ < in_.badEdgePointIndex.size() &&
         static_cast<std::size_t>(in_.badEdgePointIndex[edgeEntry_]) == anchor &&
         edgeEntry_ < in_.goodEdgeTris.size();
}

void PatchRewriter::OpenPrimitive() {
  // Each opening line is written at most once; RewritePatch and RewritePrimitive reset the flags.
  if (!patchWritten_) {
    out_.WriteLine(in_.lines[patchLine_]);
    patchWritten_ = true;
  }
  if (!headerWritten_) {
    out_.WriteLine(header_);
    headerWritten_ = true;
  }
}

void PatchRewriter::Keep(const DSFTriangleLines& t) {
  OpenPrimitive();
  const bool follows = t.vertex[0] == keptEnd_ && t.vertex[1] == keptEnd_ + 1 &&
                       t.vertex[2] == keptEnd_ + 2;
  if (follows && keptEnd_ > keptFirst_) {
    keptEnd_ += 3;
    return;
  }
  WriteKeptLines();
  // A triangle on three consecutive lines starts a new run; any other, such as most triangles of a
  // strip or fan, is written line by line at once.
  if (t.vertex[1] == t.vertex[0] + 1 && t.vertex[2] == t.vertex[0] + 2) {
    keptFirst_ = t.vertex[0];
    keptEnd_ = t.vertex[0] + 3;
    return;
  }
  for (std::size_t v : t.vertex) out_.WriteLine(in_.lines[v]);
}

void PatchRewriter::WriteKeptLines() {
  if (keptEnd_ == keptFirst_) return;
  // LinesWithLineFeeds gives the whole run as one piece when it can; otherwise the lines are
  // written one at a time.
  if (const auto run = in_.lines.LinesWithLineFeeds(keptFirst_, keptEnd_)) {
    out_.Write(*run);
  } else {
    for (std::size_t v = keptFirst_; v < keptEnd_; ++v) out_.WriteLine(in_.lines[v]);
  }
  // Both bounds at 0 mark the run empty for the next Keep.
  keptFirst_ = keptEnd_ = 0;
}

void PatchRewriter::Replace(const DSFTriangleLines& t) {
  OpenPrimitive();
  WriteKeptLines();
  // The entry's lines are written with the triangle's first vertex line passed along; the caller
  // advances edgeEntry_ afterwards.
  WriteEdgePartLines(in_.goodEdgeTris[edgeEntry_], in_.lines[t.vertex[0]], out_);
}

}  // namespace qlr
