/*
 * Points of a DSF body are grouped into pools keyed by kind, plane count and, for each axis, the
 * offset and size of the tile cell that holds them, and the points of each pool are counted.
 * BoundsOf gives the tile extent the constructor keeps. The Add* calls go through Add, which
 * places a longitude span and a latitude span with Place and Cell. A polygon's span grows between
 * BeginPolygon and EndPolygon and is then added whole. WriteLines prints one line per pool in
 * PointPool order and then a closing line.
 */
#include "dsf/dsf_point_pools.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace qlr::dsf {

namespace {

// The finest cell is an eighth of the tile's side; Place tries 8 cells, then 4, then 2, before
// falling back to the whole side.
constexpr std::int64_t kDivisions = 8;

// The cell of `cells` across [origin, origin + side] that holds value; a value on the edge of two
// cells belongs to the lower one.
std::int64_t Cell(Fixed value, Fixed origin, Fixed side, std::int64_t cells) {
  const Fixed size = side / cells;
  const Fixed along = std::clamp(value - origin, Fixed{0}, side);
  // Taking the ceiling of along / size and subtracting one puts an edge in the lower cell. With
  // side 1e9 and 8 cells, size is 125'000'000, so along 250'000'000 gives cell 1 and along
  // 250'000'001 gives cell 2. Along 0 gives -1, and the clamp turns that into 0; the clamp does
  // the same for values outside the tile.
  return std::clamp<std::int64_t>((along + size - 1) / size - 1, 0, cells - 1);
}

struct Placement {
  Fixed offset = 0;
  Fixed scale = 0;
};

Placement Place(Fixed low, Fixed high, Fixed origin, Fixed side) {
  for (std::int64_t cells = kDivisions; cells > 1; cells /= 2) {
    const std::int64_t cell = Cell(low, origin, side, cells);
    // A single point has low equal to high, so it always gets an eighth cell; a span reaches the
    // whole side only when it crosses the middle of the tile.
    if (cell == Cell(high, origin, side, cells)) return {origin + cell * (side / cells), side / cells};
  }
  return {origin, side};
}

Fixed BoundProperty(const Container& c, std::string_view name, Fixed fallback) {
  for (const auto& [key, value] : c.properties) {
    Fixed parsed = 0;
    // The first property of that name that parses is used; one that does not parse is passed over.
    if (key == name && ParseFixed(value, parsed)) return parsed;
  }
  return fallback;
}

void AppendPlane(std::string& line, Fixed scale, Fixed offset) {
  line += "  ";
  AppendFixed(line, scale, 5);
  line += ' ';
  AppendFixed(line, offset, 5);
}

std::string PoolNumber(std::size_t index) {
  char text[32];
  std::snprintf(text, sizeof text, "# pool %2zu: ", index);
  return text;
}

}  // namespace

TileBounds BoundsOf(const Container& container) {
  TileBounds b;
  b.west = BoundProperty(container, "sim/west", 0);
  b.south = BoundProperty(container, "sim/south", 0);
  // A missing east or north gives one degree past west or south; the max keeps width and height at
  // least one billionth.
  b.width = std::max(BoundProperty(container, "sim/east", b.west + kUnit) - b.west, Fixed{1});
  b.height = std::max(BoundProperty(container, "sim/north", b.south + kUnit) - b.south, Fixed{1});
  return b;
}

void PointPools::Add(PoolKind kind, std::size_t planes, Span lon, Span lat, std::uint64_t points) {
  const Placement x = Place(lon.low, lon.high, bounds_.west, bounds_.width);
  const Placement y = Place(lat.low, lat.high, bounds_.south, bounds_.height);
  const PointPool pool{kind, planes, x.offset, y.offset, x.scale, y.scale};
  // Neighbouring vertices mostly share a pool.
  if (last_ == sizes_.end() || last_->first != pool) last_ = sizes_.try_emplace(pool, 0).first;
  last_->second += points;
}

void PointPools::AddVertex(std::size_t planes, Fixed lon, Fixed lat) {
  Add(PoolKind::Terrain, planes, {lon, lon}, {lat, lat}, 1);
}

void PointPools::AddObject(Fixed lon, Fixed lat) { Add(PoolKind::Object, 3, {lon, lon}, {lat, lat}, 1); }

void PointPools::BeginPolygon(std::size_t planes) {
  polygonPlanes_ = planes;
  polygonPoints_ = 0;
}

void PointPools::AddPolygonPoint(Fixed lon, Fixed lat) {
  // polygonPoints_ counts every point, repeats included, and the first point starts both spans.
  if (polygonPoints_++ == 0) {
    polygonLon_ = {lon, lon};
    polygonLat_ = {lat, lat};
    return;
  }
  polygonLon_ = {std::min(polygonLon_.low, lon), std::max(polygonLon_.high, lon)};
  polygonLat_ = {std::min(polygonLat_.low, lat), std::max(polygonLat_.high, lat)};
}

void PointPools::EndPolygon() {
  // A polygon with no points adds no pool.
  if (polygonPoints_ > 0) Add(PoolKind::Polygon, polygonPlanes_, polygonLon_, polygonLat_, polygonPoints_);
  polygonPoints_ = 0;
}

void PointPools::WriteLines(const Heights& heights, TextSink& out) const {
  std::size_t index = 0;
  std::size_t terrainPools = 0;
  std::size_t objectPools = 0;
  for (const auto& [pool, points] : sizes_) {
    char counts[64];
    std::snprintf(counts, sizeof counts, "p=%zu s=%5llu", pool.planes, static_cast<unsigned long long>(points));
    std::string line = PoolNumber(index++) + counts;
    AppendPlane(line, pool.lonScale, pool.lonOffset);
    AppendPlane(line, pool.latScale, pool.latOffset);
    for (std::size_t plane = 2; plane < pool.planes; ++plane) {
      if (pool.kind == PoolKind::Terrain && plane == 2) {
        // The elevation plane spans 65535 HEIGHTS steps from the offset: with scale 1 and offset 0
        // it prints 65535.00000 0.00000.
        AppendPlane(line, 65535 * heights.scale, heights.offset);  // elevation
      } else if (pool.kind == PoolKind::Terrain && plane < 5) {
        // Normal components, from -1 to 1.
        AppendPlane(line, 2 * kUnit, -kUnit);  // normal
      } else if (pool.kind == PoolKind::Object) {
        AppendPlane(line, 360 * kUnit, 0);  // heading
      } else {
        AppendPlane(line, kUnit, 0);  // texture coordinates and other values
      }
    }
    out.Line(line);
    terrainPools += pool.kind == PoolKind::Terrain ? 1 : 0;
    objectPools += pool.kind == PoolKind::Object ? 1 : 0;
  }
  // DSFTool names the terrain pools when the tile has any, the object pools otherwise.
  out.Line(PoolNumber(index) + (terrainPools > 0 ? "# ter_pools found: " + std::to_string(terrainPools)
                                                  : "# obj_pools found: " + std::to_string(objectPools)));
}

}  // namespace qlr::dsf
