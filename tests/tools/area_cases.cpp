/*
 * Builds one random test case for each shape and seed. A Draw seeded from both first picks the
 * run's settings. A MeshGrid is then made from the generated tile those settings name, and a
 * helper for the shape sizes a rectangle against that grid's cells and points, in whole billionths
 * of a degree. Every shape but OverFourTiles and WholeDegreeSides is then slid inside tile +33-089
 * by IntoTheTile, and the four sides are printed with nine decimals. Every value comes from the
 * one Draw in a fixed order, so a shape and seed give the same case again only while that order of
 * draws is kept.
 */
#include "tools/area_cases.h"

#include <algorithm>
#include <array>
#include <random>
#include <sstream>

#include "dsf/dsf_number.h"
#include "sample_xplane/tile_mesh.h"

namespace qlr::test {

namespace {

using dsf::Fixed;
using dsf::kUnit;

// The tile that holds every single-tile area.
constexpr int kAreaTileWest = -89, kAreaTileSouth = 33;
// The longest side of an area in one tile.
constexpr Fixed kLongest = kUnit * 9 / 10;

// A rectangle in dsf::Fixed units. Every helper below builds it with west below east and south
// below north.
struct FixedRect {
  Fixed west = 0, east = 0, south = 0, north = 0;
};

// x is the longitude and y the latitude, as At fills them from the mesh's lon and lat arrays.
struct FixedPoint {
  Fixed x = 0, y = 0;
};

// Wraps the one generator a case draws from. The order of calls on it decides every value, so
// inserting a draw anywhere changes all later ones.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : random_(seed) {}

  // Between draws from [low, high), so Chance(p) is true with probability p; Whole includes both
  // of its ends.
  double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return Between(0, 1) < p; }
  // A share of a length, in whole billionths and never 0.
  Fixed Share(Fixed length, double low, double high) {
    // The product is cut toward zero. With a length of 20,000,000 and a range of 0.05 to 0.6, the
    // result lies between 1,000,000 and 12,000,000. The floor of 1 keeps every rectangle side at
    // least a billionth long, however small the length.
    return std::max<Fixed>(1, static_cast<Fixed>(static_cast<double>(length) * Between(low, high)));
  }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    // items must not be empty, since Whole(0, -1) would have no value to give.
    return items[static_cast<std::size_t>(Whole(0, static_cast<int>(items.size()) - 1))];
  }

 private:
  // The only state; seeded once in the constructor.
  std::mt19937_64 random_;
};

// The mesh's cells in billionths of a degree, and its points.
struct MeshGrid {
  sample::TileMesh mesh;
  // Whole-number sizes of one grid cell. With kUnit as a degree in billionths and 50 columns,
  // cellWidth is 20,000,000. The division drops any remainder.
  Fixed cellWidth = 0, cellHeight = 0;

  // mesh is declared before the cell sizes, so it is already moved in when they read mesh.columns
  // and mesh.rows.
  explicit MeshGrid(sample::TileMesh m)
      : mesh(std::move(m)), cellWidth(kUnit / mesh.columns), cellHeight(kUnit / mesh.rows) {}

  // Looks up the grid point's index with mesh.Point and reads its exact coordinates. Columns run
  // from 0 to mesh.columns, as InsideOneTriangle and SidesThroughVertices use column + 1 and a
  // clamp up to columns.
  FixedPoint At(int column, int row) const {
    const std::size_t p = mesh.Point(column, row);
    return {mesh.lon[p], mesh.lat[p]};
  }
  // A grid point off the tile's edges.
  FixedPoint Inner(Draw& draw) const { return At(draw.Whole(1, mesh.columns - 1), draw.Whole(1, mesh.rows - 1)); }
};

// Moves the rectangle into the tile (keeping its size, which is below a degree), at least a
// billionth from every edge.
FixedRect IntoTheTile(FixedRect r) {
  // The allowed range starts one billionth inside the tile's west and south edges and ends one
  // billionth short of its east and north edges.
  const Fixed west = Fixed{kAreaTileWest} * kUnit + 1, east = west + kUnit - 2;
  const Fixed south = Fixed{kAreaTileSouth} * kUnit + 1, north = south + kUnit - 2;
  // First cuts the length down to what fits in [min, max], then slides the interval in without
  // changing its length. For example, low = min - 10 and high = min + 100 become min and min +
  // 110. An interval past max is slid back the same way.
  auto shift = [](Fixed& low, Fixed& high, Fixed min, Fixed max) {
    high = std::min(high, low + (max - min));
    if (low < min) high += min - low, low = min;
    if (high > max) low -= high - max, high = max;
  };
  shift(r.west, r.east, west, east);
  shift(r.south, r.north, south, north);
  return r;
}

// Each offset is measured outward from p, so positive offsets give a rectangle that contains p.
FixedRect Around(FixedPoint p, Fixed toWest, Fixed toEast, Fixed toSouth, Fixed toNorth) {
  return {p.x - toWest, p.x + toEast, p.y - toSouth, p.y + toNorth};
}

// Starts at a grid point off the tile's edges. The strip is 5% to 60% of a cell across and moved
// 5% to 90% of a cell off the point's line, so it does not run along that line. It runs 1.5 to 30
// cells along, capped at kLongest so it fits in the tile.
FixedRect Strip(const MeshGrid& g, Draw& draw, bool northSouth) {
  const FixedPoint start = g.Inner(draw);
  const Fixed narrow = draw.Share(northSouth ? g.cellWidth : g.cellHeight, 0.05, 0.6);
  const Fixed along = std::min(draw.Share(northSouth ? g.cellHeight : g.cellWidth, 1.5, 30), kLongest);
  const Fixed offset = draw.Share(northSouth ? g.cellWidth : g.cellHeight, 0.05, 0.9);
  if (northSouth) return {start.x + offset, start.x + offset + narrow, start.y, start.y + along};
  return {start.x, start.x + along, start.y + offset, start.y + offset + narrow};
}

// Strictly inside the triangle, by exact whole-number turns.
bool InTriangle(const std::array<FixedPoint, 3>& t, Fixed x, Fixed y) {
  int sign = 0;
  for (int k = 0; k < 3; ++k) {
    const FixedPoint& a = t[static_cast<std::size_t>(k)];
    const FixedPoint& b = t[static_cast<std::size_t>((k + 1) % 3)];
    // The cross product of the edge a to b with a to (x, y). Its sign tells which side of the
    // edge's line the point is on. Fixed is a whole number, so the sign is exact.
    const Fixed turn = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    // A point on an edge's line counts as outside, which makes the test strict.
    if (turn == 0) return false;
    const int s = turn > 0 ? 1 : -1;
    // All three turns must share one sign. Either winding of the triangle is accepted this way.
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

// A rectangle around a point well inside one of the two triangles of a cell, made smaller until
// all four corners lie strictly inside it.
FixedRect InsideOneTriangle(const MeshGrid& g, Draw& draw) {
  // Both indices stop one short of the last grid line, so column + 1 and row + 1 stay on the grid.
  const int column = draw.Whole(0, g.mesh.columns - 1), row = draw.Whole(0, g.mesh.rows - 1);
  // The cell's triangles are (bottom-left, top-left, bottom-right) and (top-left, top-right,
  // bottom-right).
  const std::array<FixedPoint, 3> t =
      draw.Chance(0.5) ? std::array<FixedPoint, 3>{g.At(column, row), g.At(column, row + 1), g.At(column + 1, row)}
                       : std::array<FixedPoint, 3>{g.At(column, row + 1), g.At(column + 1, row + 1), g.At(column + 1, row)};
  // These are barycentric weights. a lies in [0.2, 0.6), b in [0.2, 0.8 - a), and the third, 1 - a
  // - b, is then above 0.2. With a = 0.3 and b = 0.3 the third is 0.4. Every vertex carries at
  // least a fifth of the weight, so the centre is well inside.
  const double a = draw.Between(0.2, 0.6), b = draw.Between(0.2, 0.8 - a);
  const FixedPoint centre{static_cast<Fixed>(static_cast<double>(t[0].x) * a + static_cast<double>(t[1].x) * b +
                                             static_cast<double>(t[2].x) * (1 - a - b)),
                          static_cast<Fixed>(static_cast<double>(t[0].y) * a + static_cast<double>(t[1].y) * b +
                                             static_cast<double>(t[2].y) * (1 - a - b))};
  Fixed halfWidth = draw.Share(g.cellWidth, 0.02, 0.3), halfHeight = draw.Share(g.cellHeight, 0.02, 0.3);
  // Halves both half-sizes until all four corners pass InTriangle. Once both half-sizes reach 1, r
  // is returned as it stands, which ends the loop even when a corner still fails.
  for (;;) {
    const FixedRect r = Around(centre, halfWidth, halfWidth, halfHeight, halfHeight);
    const bool inside = InTriangle(t, r.west, r.south) && InTriangle(t, r.west, r.north) &&
                        InTriangle(t, r.east, r.south) && InTriangle(t, r.east, r.north);
    if (inside || (halfWidth == 1 && halfHeight == 1)) return r;
    halfWidth = std::max<Fixed>(1, halfWidth / 2);
    halfHeight = std::max<Fixed>(1, halfHeight / 2);
  }
}

FixedRect SidesThroughVertices(const MeshGrid& g, Draw& draw) {
  // The first grid point is off the tile's edges. The second is 1 to 8 lines away on either side
  // in each direction, clamped to the grid. From a start in 1 to columns - 1, the clamp cannot
  // land back on the start, so the rectangle has width and height.
  const int column = draw.Whole(1, g.mesh.columns - 1), row = draw.Whole(1, g.mesh.rows - 1);
  const int other = std::clamp(column + draw.Whole(1, 8) * (draw.Chance(0.5) ? 1 : -1), 0, g.mesh.columns);
  const int otherRow = std::clamp(row + draw.Whole(1, 8) * (draw.Chance(0.5) ? 1 : -1), 0, g.mesh.rows);
  const FixedPoint p = g.At(column, row), q = g.At(other == column ? column + 1 : other, otherRow == row ? row + 1 : otherRow);
  // q may lie west or south of p, so the sides are sorted. Each side lies on a grid point's
  // longitude or latitude.
  return {std::min(p.x, q.x), std::max(p.x, q.x), std::min(p.y, q.y), std::max(p.y, q.y)};
}

// A side on the line through a vertex, the area starting a little beyond the vertex along that
// line: the vertex's triangles lie beside the area with a vertex on the line of its side.
FixedRect BesideATriangle(const MeshGrid& g, Draw& draw) {
  const FixedPoint v = g.Inner(draw);
  const bool horizontal = draw.Chance(0.5);
  const bool fromLow = draw.Chance(0.5);   // the side on the line is the south (west) one
  const bool beyond = draw.Chance(0.5);    // the area lies east (north) of the vertex
  const Fixed gap = draw.Share(horizontal ? g.cellWidth : g.cellHeight, 0.02, 0.8);
  const Fixed along = draw.Share(horizontal ? g.cellWidth : g.cellHeight, 0.3, 4);
  const Fixed across = draw.Share(horizontal ? g.cellHeight : g.cellWidth, 0.3, 4);
  // If beyond is set, the area starts gap past the vertex along the line. Otherwise it ends gap
  // before the vertex. For a horizontal case with v.x = X, the area spans X + gap to X + gap +
  // along, or X - gap - along to X - gap.
  const Fixed start = (horizontal ? v.x : v.y) + (beyond ? gap : -gap - along);
  const Fixed line = horizontal ? v.y : v.x;
  // The side on the vertex's line is the low one when fromLow is set, and the high one otherwise;
  // the area reaches across from it.
  const Fixed low = fromLow ? line : line - across, high = fromLow ? line + across : line;
  if (horizontal) return {start, start + along, low, high};
  return {low, high, start, start + along};
}

FixedRect WholeDegreeSides(const MeshGrid& g, Draw& draw) {
  // Each side is 2 to 40 cells long, capped at kLongest so the area fits in one tile.
  const Fixed width = std::min(draw.Share(g.cellWidth, 2, 40), kLongest);
  const Fixed height = std::min(draw.Share(g.cellHeight, 2, 40), kLongest);
  const Fixed tileWest = Fixed{kAreaTileWest} * kUnit, tileSouth = Fixed{kAreaTileSouth} * kUnit;
  const int which = draw.Whole(1, 3);  // 1: a west or east side, 2: a south or north side, 3: both
  // The default sides sit 5% to 95% into the room left after the width and height.
  Fixed west = tileWest + draw.Share(kUnit - width, 0.05, 0.95);
  Fixed south = tileSouth + draw.Share(kUnit - height, 0.05, 0.95);
  // which & 1 snaps the area to the tile's west edge, or sets it flush against the east edge.
  // which & 2 does the same with south and north. With which = 3, both happen.
  if (which & 1) west = draw.Chance(0.5) ? tileWest : tileWest + kUnit - width;
  if (which & 2) south = draw.Chance(0.5) ? tileSouth : tileSouth + kUnit - height;
  return {west, west + width, south, south + height};
}

// Nine decimals, as the sides are typed into the window.
std::string Degrees(Fixed value) {
  std::string text;
  dsf::AppendFixed(text, value, 9);
  return text;
}

}  // namespace

// Gives "?" for any value that is none of the listed shapes.
const char* AreaShapeName(AreaShape shape) {
  switch (shape) {
    case AreaShape::NarrowStripNorthSouth: return "NarrowStripNorthSouth";
    case AreaShape::NarrowStripEastWest: return "NarrowStripEastWest";
    case AreaShape::SmallerThanATriangle: return "SmallerThanATriangle";
    case AreaShape::AroundAVertex: return "AroundAVertex";
    case AreaShape::InsideOneTriangle: return "InsideOneTriangle";
    case AreaShape::SidesThroughVertices: return "SidesThroughVertices";
    case AreaShape::BesideATriangle: return "BesideATriangle";
    case AreaShape::WholeDegreeSides: return "WholeDegreeSides";
    case AreaShape::OverFourTiles: return "OverFourTiles";
  }
  return "?";
}

std::string AreaCase::Describe() const {
  std::ostringstream text;
  text << AreaShapeName(shape) << " seed " << seed << ": X-Plane " << version << ", " << triangles
       << " triangles a tile (tile seed " << tileSeed << "), area " << west << " .. " << east << " x "
       << south << " .. " << north << ", " << lonImages << " x " << latImages << " images, "
       << (mercator ? "Mercator" : "linear") << " rows, Cover Water " << (coverWater ? "on" : "off");
  return text.str();
}

AreaCase MakeAreaCase(AreaShape shape, std::uint64_t seed, const std::vector<std::int64_t>& triangleCounts) {
  // Mixes the seed with the shape, so each shape run with the same seed draws from its own stream.
  // Unsigned arithmetic wraps, so a large seed cannot overflow.
  Draw draw(seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(shape));
  AreaCase c;
  c.shape = shape;
  c.seed = seed;
  // These settings are drawn in this order before any shape sizing. Moving a line here changes
  // every case.
  c.version = draw.Chance(0.5) ? 9 : 11;
  c.triangles = draw.Pick(triangleCounts);
  c.tileSeed = static_cast<std::uint64_t>(draw.Whole(1, 1000));
  c.lonImages = draw.Whole(1, 4);
  c.latImages = draw.Whole(1, 4);
  c.mercator = draw.Chance(1.0 / 3);
  c.coverWater = draw.Chance(2.0 / 3);

  // The tile mesh depends on the drawn triangle count and tile seed, so a case's shape is sized
  // against exactly the tile that its run generates.
  const MeshGrid g(sample::MakeTileMesh(kAreaTileWest, kAreaTileSouth, c.triangles, c.tileSeed));
  FixedRect r;
  switch (shape) {
    case AreaShape::NarrowStripNorthSouth: r = Strip(g, draw, true); break;
    case AreaShape::NarrowStripEastWest: r = Strip(g, draw, false); break;
    case AreaShape::SmallerThanATriangle: {
      // The area is at most 60% of a cell each way. It starts 5% to 90% of a cell off a grid
      // point, so its corners avoid that point.
      const Fixed width = draw.Share(g.cellWidth, 0.05, 0.6), height = draw.Share(g.cellHeight, 0.05, 0.6);
      const FixedPoint p = g.Inner(draw);
      const Fixed dx = draw.Share(g.cellWidth, 0.05, 0.9), dy = draw.Share(g.cellHeight, 0.05, 0.9);
      r = {p.x + dx, p.x + dx + width, p.y + dy, p.y + dy + height};
      break;
    }
    case AreaShape::AroundAVertex:
      // The area reaches 5% to 45% of a cell on each side of the point, less than half a cell each
      // way.
      r = Around(g.Inner(draw), draw.Share(g.cellWidth, 0.05, 0.45), draw.Share(g.cellWidth, 0.05, 0.45),
                 draw.Share(g.cellHeight, 0.05, 0.45), draw.Share(g.cellHeight, 0.05, 0.45));
      break;
    case AreaShape::InsideOneTriangle: r = InsideOneTriangle(g, draw); break;
    case AreaShape::SidesThroughVertices: r = SidesThroughVertices(g, draw); break;
    case AreaShape::BesideATriangle: r = BesideATriangle(g, draw); break;
    case AreaShape::WholeDegreeSides: r = WholeDegreeSides(g, draw); break;
    case AreaShape::OverFourTiles: {
      // The north-west corner of tile +33-089, where four tiles meet. The area reaches 0.3 to 10
      // cells out from it on every side.
      const FixedPoint corner{Fixed{kAreaTileWest} * kUnit, Fixed{kAreaTileSouth + 1} * kUnit};
      r = Around(corner, draw.Share(g.cellWidth, 0.3, 10), draw.Share(g.cellWidth, 0.3, 10),
                 draw.Share(g.cellHeight, 0.3, 10), draw.Share(g.cellHeight, 0.3, 10));
      break;
    }
  }
  // Sides on whole degrees are what those shapes are about; the rest stay off the tile's edges.
  if (shape != AreaShape::OverFourTiles && shape != AreaShape::WholeDegreeSides) r = IntoTheTile(r);
  c.west = Degrees(r.west);
  c.east = Degrees(r.east);
  c.south = Degrees(r.south);
  c.north = Degrees(r.north);
  return c;
}

}  // namespace qlr::test
