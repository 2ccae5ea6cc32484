/*
 * Sorts the terrain triangles of DSF primitives into kept and dropped by their place against the
 * scenery area, then writes the kept ones into the tile tables. TriangleSelector::Add reads each
 * primitive's vertex places once into places_, classifies each of its triangles with
 * ClassifyAreaTriangle and notes only line indexes. WriteTables then parses vertex lines through a
 * small ColumnCache and appends the columns. Its reservations rely on kept_ and crossingCount_, so
 * every primitive must be added before it runs.
 */
#include "mesh/triangle_selection.h"

#include <limits>
#include <stdexcept>

#include "mesh/dsf_text_line.h"
#include "mesh/rect_clearance.h"
#include "mesh/triangle_crossing.h"
#include "mesh/zone_code.h"
#include "platform/huge_pages.h"
#include "project/numbers.h"

namespace qlr {

namespace {

std::int32_t LineIndex(std::size_t line) {
  // Kept triangles store lines as int32, so a text with more lines than int32 can index is refused
  // with std::length_error rather than truncated.
  if (line > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("DSF text with more lines than a line index can count");
  }
  return static_cast<std::int32_t>(line);
}

VertexColumn VertexLineColumn(std::string_view line) {
  std::string_view words[6];
  SplitLineWords(line, words, 6);
  VertexColumn column;
  // Longitude and latitude are parsed and stored as numbers; elevation and the normal keep their
  // exact words.
  column[RowLon] = TextCell::Number(ParseFloat(words[1]));
  column[RowLat] = TextCell::Number(ParseFloat(words[2]));
  column[RowElev] = TextCell(words[3]);
  column[RowNormalX] = TextCell(words[4]);
  column[RowNormalZ] = TextCell(words[5]);
  return column;
}

// The columns of the last few vertex lines: triangles of strips and fans share their lines.
class ColumnCache {
 public:
  explicit ColumnCache(const TextLines& lines) : lines_(lines) {}

  const VertexColumn& Column(std::int32_t line) {
    // Direct-mapped by line modulo 16: a line evicts only the entry in its own slot, and -1 never
    // matches because the line indexes are not negative. The returned reference is overwritten by
    // the next call that maps to the same slot, so callers copy it at once.
    Entry& e = entries_[static_cast<std::size_t>(line) % kSize];
    if (e.line != line) {
      e.line = line;
      e.column = VertexLineColumn(lines_[static_cast<std::size_t>(line)]);
    }
    return e.column;
  }

 private:
  static constexpr std::size_t kSize = 16;
  struct Entry {
    std::int32_t line = -1;
    VertexColumn column;
  };
  const TextLines& lines_;
  Entry entries_[kSize];
};

}  // namespace

TriangleClass ClassifyAreaTriangle(const VertexPlace& a, const VertexPlace& b,
                                   const VertexPlace& c, const AreaRect& area) {
  // Inside is tested first and needs all three zones in the closed area plus a positive
  // ClassifyTriangleZones result; a triangle failing only the latter but with a strictly inside
  // vertex becomes Crossing just below.
  if (IsInClosedRect(a.zone) && IsInClosedRect(b.zone) && IsInClosedRect(c.zone) &&
      ClassifyTriangleZones(a.zone, b.zone, c.zone) > 0)
    return TriangleClass::Inside;
  if (a.zone == ZoneInside || b.zone == ZoneInside || c.zone == ZoneInside)
    return TriangleClass::Crossing;
  // Most of a tile lies clear of the area, and the tests below cannot hold there.
  if (TriangleClearOfRect(a.x, a.y, b.x, b.y, c.x, c.y, area.west, area.east, area.south,
                          area.north))
    return TriangleClass::Dropped;
  if (RectBorderInTriangle(a.x, a.y, b.x, b.y, c.x, c.y, area.west, area.east, area.south,
                           area.north) ||
      TriangleOverlapsRect(a.x, a.y, b.x, b.y, c.x, c.y, area.west, area.east, area.south,
                           area.north))
    return TriangleClass::Crossing;
  return TriangleClass::Dropped;
}

void ReadVertexPlaces(const TextLines& lines, const DSFPrimitive& primitive, const AreaRect& area,
                      std::vector<VertexPlace>& places) {
  // places only grows, so entries past count keep an earlier primitive's values.
  if (places.size() < primitive.count) places.resize(primitive.count);
  for (std::size_t i = 0; i < primitive.count; ++i) {
    std::string_view words[3];
    SplitLineWords(lines[primitive.first + i], words, 3);
    VertexPlace& p = places[i];
    p.x = ParseFloat(words[1]);
    p.y = ParseFloat(words[2]);
    p.zone = PointZone(p.x, p.y, area.west, area.east, area.south, area.north);
  }
}

void TriangleSelector::Add(const DSFPrimitive& primitive) {
  if (primitive.count < 3) return;
  ReadVertexPlaces(lines_, primitive, area_, places_);
  ForEachTriangle(primitive, [&](const DSFTriangleLines& t) { Handle(t, primitive.first); });
}

void TriangleSelector::Handle(const DSFTriangleLines& t, std::size_t first) {
  // The triangle's vertex lines are absolute line numbers; subtracting the primitive's first line
  // gives their index in places_.
  const TriangleClass kind = ClassifyAreaTriangle(
      places_[t.vertex[0] - first], places_[t.vertex[1] - first], places_[t.vertex[2] - first],
      area_);
  if (kind == TriangleClass::Dropped) return;
  const bool crossing = kind == TriangleClass::Crossing;
  kept_.push_back({LineIndex(t.anchor),
                   {LineIndex(t.vertex[0]), LineIndex(t.vertex[1]), LineIndex(t.vertex[2])},
                   crossing});
  // crossingCount_ sizes the BadEdge reservations in WriteTables.
  if (crossing) ++crossingCount_;
}

void TriangleSelector::WriteTables(TileTables& tables) const {
  ReserveLarge(tables.PointIndex, tables.PointIndex.size() + kept_.size());
  ReserveLarge(tables.PlanePoints, tables.PlanePoints.size() + 3 * kept_.size());
  ReserveLarge(tables.BadEdgePointIndex, tables.BadEdgePointIndex.size() + crossingCount_);
  ReserveLarge(tables.BadEdgeTris, tables.BadEdgeTris.size() + crossingCount_);
  ColumnCache cache(lines_);
  for (const Kept& k : kept_) {
    tables.PointIndex.push_back(k.anchor);
    for (std::int32_t line : k.vertex) tables.PlanePoints.push_back(cache.Column(line));
    if (k.crossing) {
      tables.BadEdgePointIndex.push_back(k.anchor);
      // The three columns just appended are copied again into BadEdgeTris, so a crossing triangle
      // appears in both PlanePoints and BadEdgeTris.
      const std::size_t first = tables.PlanePoints.size() - 3;
      tables.BadEdgeTris.push_back({tables.PlanePoints[first], tables.PlanePoints[first + 1],
                                    tables.PlanePoints[first + 2]});
    }
  }
}

}  // namespace qlr
