#include "tools/tile_cover.h"

#include <algorithm>
#include <cstdint>
#include <map>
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
      auto first = std::upper_bound(places.begin(), places.end(), low);
      auto last = std::lower_bound(places.begin(), places.end(), high);
      std::vector<Point> inner;
      for (auto it = first; it != last; ++it) inner.push_back(meridian ? Point{line, *it} : Point{*it, line});
      if (from > to) std::reverse(inner.begin(), inner.end());
      stops.insert(stops.end(), inner.begin(), inner.end());
    };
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

}  // namespace

std::vector<std::string> TileCoverProblems(const std::vector<TextTriangle>& triangles, int west,
                                           int south, std::size_t limit) {
  std::vector<std::string> problems;
  const Fixed westFixed = Fixed{west} * kUnit;
  const Fixed southFixed = Fixed{south} * kUnit;

  std::int64_t doubleArea = 0;
  std::size_t notClockwise = 0;
  const AxisVertices axisVertices(triangles);
  std::map<std::pair<Point, Point>, EdgeUse> edges;
  for (const TextTriangle& t : triangles) {
    const std::int64_t area = DoubleArea(t);
    if (area >= 0) ++notClockwise;
    doubleArea -= area;
    for (int e = 0; e < 3; ++e) {
      const Point from{t[e].lon, t[e].lat};
      const Point to{t[(e + 1) % 3].lon, t[(e + 1) % 3].lat};
      for (const auto& [p, q] : axisVertices.Pieces(from, to)) {
        EdgeUse& use = edges[std::minmax(p, q)];
        ++use.count;
        use.forward += p < q ? 1 : 0;
      }
    }
  }
  if (notClockwise > 0) {
    problems.push_back(std::to_string(notClockwise) + " triangles do not turn clockwise");
  }
  if (doubleArea != 2 * kUnit * kUnit) {
    problems.push_back("twice the summed area is " + std::to_string(doubleArea) + ", not " +
                       std::to_string(2 * kUnit * kUnit));
  }

  std::size_t edgeProblems = 0;
  for (const auto& [ends, use] : edges) {
    const bool border = OnTileBorder(ends.first, ends.second, westFixed, southFixed);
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
  return problems;
}

}  // namespace qlr::test
