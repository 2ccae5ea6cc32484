/*
 * Checks that a tile's triangles cover its square exactly once, in two independent ways.
 * TileCoverProblems sums signed areas, counts triangles that do not turn clockwise and tallies
 * every edge. Before the tally, AxisVertices splits each edge along a meridian or parallel at the
 * vertices that lie on it, so a long edge can match the short ones it meets. It then calls
 * SampleCoverProblems, which moves the triangles into doubled integer coordinates and bins them in
 * a TriangleGrid by bounding box. It tests random odd-valued points against the triangles of their
 * cell with exact cross products. Both return readable problem lines, empty when nothing is wrong.
 */
#include "tools/tile_cover.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <utility>

namespace qlr::test {

namespace {

using dsf::Fixed;
using dsf::kUnit;
using Point = std::pair<Fixed, Fixed>;

// How often an edge is used, and how often from its smaller end.
struct EdgeUse {
  int count = 0;
  int forward = 0;
};

// True when both ends lie on the same one of the four lines bounding the tile, so the edge runs
// along its border; such an edge needs one use, not two.
bool OnTileBorder(const Point& a, const Point& b, Fixed west, Fixed south) {
  for (Fixed x : {west, west + kUnit}) {
    if (a.first == x && b.first == x) return true;
  }
  for (Fixed y : {south, south + kUnit}) {
    if (a.second == y && b.second == y) return true;
  }
  return false;
}

std::string PointText(const Point& p) {
  std::string text = "(";
  dsf::AppendFixed(text, p.first, 9);
  text += " ";
  dsf::AppendFixed(text, p.second, 9);
  return text + ")";
}

// The vertices on each meridian and each parallel, in order along it.
struct AxisVertices {
  std::map<Fixed, std::vector<Fixed>> onMeridian;   // longitude -> latitudes
  std::map<Fixed, std::vector<Fixed>> onParallel;   // latitude -> longitudes

  // Sorting and dropping duplicates on each line is what lets Pieces binary-search; a vertex
  // shared by six triangles is stored once.
  explicit AxisVertices(const std::vector<TextTriangle>& triangles) {
    for (const TextTriangle& t : triangles) {
      for (const TextVertex& v : t) {
        onMeridian[v.lon].push_back(v.lat);
        onParallel[v.lat].push_back(v.lon);
      }
    }
    for (auto* lines : {&onMeridian, &onParallel}) {
      for (auto& [line, places] : *lines) {
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
      }
    }
  }

  // The edge from p to q as the pieces between the vertices that lie on it, in walk order.
  std::vector<std::pair<Point, Point>> Pieces(const Point& p, const Point& q) const {
    std::vector<Point> stops{p};
    auto addBetween = [&](const std::vector<Fixed>& places, Fixed from, Fixed to, bool meridian, Fixed line) {
      const Fixed low = std::min(from, to), high = std::max(from, to);
      if (low == high) return;  // an edge of no length: a triangle without area, counted as such
      // upper_bound of low and lower_bound of high keep only the vertices strictly between the
      // ends. Example: an edge from latitude 0 to 4 on a meridian holding vertices 0, 1, 3 and 4
      // stops at 1 and 3, giving pieces 0-1, 1-3 and 3-4.
      auto first = std::upper_bound(places.begin(), places.end(), low);
      auto last = std::lower_bound(places.begin(), places.end(), high);
      std::vector<Point> inner;
      for (auto it = first; it != last; ++it) inner.push_back(meridian ? Point{line, *it} : Point{*it, line});
      // When the walk starts at the larger end, the inner stops are reversed so each piece still
      // runs in the edge's direction, which the forward count relies on.
      if (from > to) std::reverse(inner.begin(), inner.end());
      stops.insert(stops.end(), inner.begin(), inner.end());
    };
    // Only meridian and parallel edges are split; a slanted edge stays one piece. at() finds the
    // line because p is itself a vertex of the triangles the map was built from.
    if (p.first == q.first) {
      addBetween(onMeridian.at(p.first), p.second, q.second, true, p.first);
    } else if (p.second == q.second) {
      addBetween(onParallel.at(p.second), p.first, q.first, false, p.second);
    }
    stops.push_back(q);
    std::vector<std::pair<Point, Point>> pieces;
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) pieces.emplace_back(stops[i], stops[i + 1]);
    return pieces;
  }
};

// A triangle in doubled billionths from the tile's south-west corner, so that the sample points
// (odd numbers) never meet a vertex (even ones). Within the tile every coordinate lies in
// 0 .. 2e9, and the cross products below stay under 8e18, within 64 bits.
struct DoubledTriangle {
  std::int64_t x[3], y[3];
};

// 1 strictly inside, 0 outside, -1 on an edge; a triangle without area covers nothing.
int SampleInTriangle(const DoubledTriangle& t, std::int64_t px, std::int64_t py) {
  // Each side value is the cross product of an edge with the vector to the point, and its sign
  // tells the side of that edge's line; three alike means inside for either winding. Example: a
  // point on edge 0 gives 0, +, + and so -1; a point on edge 0's line beyond its ends gets
  // opposite signs from the other two edges and so 0.
  int positive = 0, negative = 0;
  for (int k = 0; k < 3; ++k) {
    const int n = (k + 1) % 3;
    const std::int64_t side = (t.x[n] - t.x[k]) * (py - t.y[k]) - (t.y[n] - t.y[k]) * (px - t.x[k]);
    positive += side > 0 ? 1 : 0;
    negative += side < 0 ? 1 : 0;
  }
  if (positive == 3 || negative == 3) return 1;
  if (positive > 0 && negative > 0) return 0;
  return positive + negative == 0 ? 0 : -1;
}

// The triangles whose boxes meet each cell of a grid over the tile.
class TriangleGrid {
 public:
  // kSpan is the doubled tile width, so Cell maps 0 .. 2 kUnit onto 128 columns: kUnit falls in
  // column 64, and 2 kUnit, the north or east border, is clamped into column 127.
  static constexpr std::int64_t kCells = 128;
  static constexpr std::int64_t kSpan = 2 * kUnit;

  // Each triangle is listed in every cell its bounding box touches, so the cell of a point lists
  // every triangle that can contain it.
  explicit TriangleGrid(const std::vector<DoubledTriangle>& triangles)
      : cells_(static_cast<std::size_t>(kCells * kCells)) {
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      const DoubledTriangle& t = triangles[i];
      const auto [x0, x1] = std::minmax({t.x[0], t.x[1], t.x[2]});
      const auto [y0, y1] = std::minmax({t.y[0], t.y[1], t.y[2]});
      for (std::int64_t row = Cell(y0); row <= Cell(y1); ++row) {
        for (std::int64_t column = Cell(x0); column <= Cell(x1); ++column) At(column, row).push_back(i);
      }
    }
  }

  const std::vector<std::size_t>& Near(std::int64_t x, std::int64_t y) const {
    return cells_[static_cast<std::size_t>(Cell(y) * kCells + Cell(x))];
  }

 private:
  static std::int64_t Cell(std::int64_t v) { return std::clamp<std::int64_t>(v * kCells / kSpan, 0, kCells - 1); }
  std::vector<std::size_t>& At(std::int64_t column, std::int64_t row) {
    return cells_[static_cast<std::size_t>(row * kCells + column)];
  }
  std::vector<std::vector<std::size_t>> cells_;
};

}  // namespace

std::vector<std::string> SampleCoverProblems(const std::vector<TextTriangle>& triangles, int west,
                                             int south, std::size_t samples, std::uint64_t seed,
                                             std::size_t limit) {
  std::vector<std::string> problems;
  const Fixed westFixed = Fixed{west} * kUnit;
  const Fixed southFixed = Fixed{south} * kUnit;
  std::vector<DoubledTriangle> doubled;
  doubled.reserve(triangles.size());
  std::size_t beyond = 0;
  for (const TextTriangle& t : triangles) {
    DoubledTriangle d{};
    bool inTile = true;
    for (int k = 0; k < 3; ++k) {
      d.x[k] = 2 * (t[k].lon - westFixed);
      d.y[k] = 2 * (t[k].lat - southFixed);
      // A vertex outside 0 .. 2 kUnit would break the grid's range and the 64-bit bound of the
      // cross products, so such triangles are kept out of the sampling and only counted.
      inTile = inTile && d.x[k] >= 0 && d.x[k] <= 2 * kUnit && d.y[k] >= 0 && d.y[k] <= 2 * kUnit;
    }
    if (inTile) doubled.push_back(d);
    else ++beyond;
  }
  if (beyond > 0) problems.push_back(std::to_string(beyond) + " triangles reach beyond the tile");

  const TriangleGrid grid(doubled);
  // mt19937_64 is fully specified, so the same seed draws the same points on every run;
  // TileCoverProblems passes seed 1.
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<std::int64_t> place(0, kUnit - 1);
  std::size_t wrong = 0;
  for (std::size_t s = 0; s < samples;) {
    // 2 n + 1 is odd and lies in 1 .. 2 kUnit - 1: strictly inside the tile and off every vertex,
    // whose doubled values are even.
    const std::int64_t px = 2 * place(random) + 1, py = 2 * place(random) + 1;
    int covered = 0;
    bool onEdge = false;
    for (std::size_t i : grid.Near(px, py)) {
      const int in = SampleInTriangle(doubled[i], px, py);
      onEdge = onEdge || in < 0;
      covered += in > 0 ? 1 : 0;
    }
    // A point on an edge is redrawn without being counted, so `samples` counts only points that
    // were decided.
    if (onEdge) continue;
    ++s;
    if (covered == 1) continue;
    if (++wrong <= limit) {
      // px / 2 rounds the odd doubled value down: px = 7 gives 3, and the sample lay at 3.5, half
      // a billionth north-east of the printed point.
      const Point p{westFixed + px / 2, southFixed + py / 2};
      problems.push_back("the point half a billionth north-east of " + PointText(p) + " is covered " +
                         std::to_string(covered) + " times");
    }
  }
  if (wrong > 0) {
    problems.push_back(std::to_string(wrong) + " of " + std::to_string(samples) +
                       " sample points are not covered exactly once");
  }
  return problems;
}

std::vector<std::string> TileCoverProblems(const std::vector<TextTriangle>& triangles, int west,
                                           int south, CoverRules rules, std::size_t limit) {
  std::vector<std::string> problems;
  const Fixed westFixed = Fixed{west} * kUnit;
  const Fixed southFixed = Fixed{south} * kUnit;

  // doubleArea adds minus each signed area, so clockwise triangles, whose DoubleArea is negative,
  // add up to a positive total; a tile covered once totals 2 kUnit squared.
  std::int64_t doubleArea = 0;
  std::size_t notClockwise = 0;
  const AxisVertices axisVertices(triangles);
  std::map<std::pair<Point, Point>, EdgeUse> edges;
  for (const TextTriangle& t : triangles) {
    const std::int64_t area = DoubleArea(t);
    // A triangle without area (area 0) is counted here too.
    if (area >= 0) ++notClockwise;
    doubleArea -= area;
    for (int e = 0; e < 3; ++e) {
      const Point from{t[e].lon, t[e].lat};
      const Point to{t[(e + 1) % 3].lon, t[(e + 1) % 3].lat};
      for (const auto& [p, q] : axisVertices.Pieces(from, to)) {
        // Keying on the ordered pair merges both directions of a piece, while forward counts the
        // uses walked from the smaller point to the larger.
        EdgeUse& use = edges[std::minmax(p, q)];
        ++use.count;
        use.forward += p < q ? 1 : 0;
      }
    }
  }
  if (notClockwise > 0) {
    problems.push_back(std::to_string(notClockwise) + " triangles do not turn clockwise");
  }
  // Slivers of a billionth along the edges of kept water: 5e-10 square degrees, some 5 square
  // metres, ten times the most that many generated tiles showed.
  const std::int64_t slack = rules == CoverRules::KeptWater ? 1'000'000'000 : 0;
  if (std::llabs(doubleArea - 2 * kUnit * kUnit) > slack) {
    problems.push_back("twice the summed area is " + std::to_string(doubleArea) + ", not " +
                       std::to_string(2 * kUnit * kUnit));
  }

  std::size_t edgeProblems = 0;
  // With kept water the whole edge tally is dropped, leaving only the area and sample checks.
  if (rules == CoverRules::KeptWater) edges.clear();
  for (const auto& [ends, use] : edges) {
    const bool border = OnTileBorder(ends.first, ends.second, westFixed, southFixed);
    // An inner piece must be walked twice, once each way, as two clockwise neighbours walk it; a
    // border piece once, by the one triangle inside the tile.
    const bool good = border ? use.count == 1 : use.count == 2 && use.forward == 1;
    if (good) continue;
    if (++edgeProblems <= limit) {
      problems.push_back(std::string(border ? "border" : "inner") + " edge " + PointText(ends.first) +
                         " - " + PointText(ends.second) + " used " + std::to_string(use.count) +
                         " times, " + std::to_string(use.forward) + " of them forward");
    }
  }
  if (edgeProblems > limit) {
    problems.push_back("and " + std::to_string(edgeProblems - limit) + " more edge problems");
  }
  // The sample check runs under both rules and also reports triangles reaching beyond the tile.
  for (std::string& problem : SampleCoverProblems(triangles, west, south, 40000, 1, limit)) {
    problems.push_back(std::move(problem));
  }
  return problems;
}

}  // namespace qlr::test
