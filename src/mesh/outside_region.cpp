#include "mesh/outside_region.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "mesh/outline_geometry.h"
#include "mesh/zone_code.h"

namespace qlr {

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
// Far above the rounding of the area sums, far below what one misplaced triangle moves them by.
constexpr double kAreaRelativeTolerance = 1e-9;
constexpr double kRoundingUnits = 16;

// The lines of the area's sides, as bits.
enum SideLine : unsigned { OnWest = 1, OnEast = 2, OnSouth = 4, OnNorth = 8 };

enum class AreaPlace : unsigned char { Outside, Border, Inside };

// A place the outlines may pass: a clip point (the first region.points.size() of them) or a
// vertex strictly inside the area, which only bounds the part inside.
struct Place {
  PlanePoint at;
  AreaPlace place = AreaPlace::Outside;
  unsigned lines = 0;  // the side lines it lies on
  int vertex = -1;     // the triangle vertex (0 to 2) it stands for, if any
  unsigned edges = 0;  // the outline ring's edges it lies on, as bits
  double along = 0;    // where on its edge, from 0 at the edge's start to 1 at its end
  double perimeter = 0;  // where on the area's boundary, counterclockwise from the south-west
};

unsigned LinesOfBorderCode(int code) {
  const int xPart = code >= 300 ? 300 : code >= 100 ? 100 : 20;
  const int yPart = code - xPart;
  return (xPart == 100 ? OnWest : 0u) | (xPart == 300 ? OnEast : 0u) |
         (yPart == 30 ? OnSouth : 0u) | (yPart == 60 ? OnNorth : 0u);
}

unsigned LinesNear(const PlanePoint& p, const AreaRect& area) {
  auto near = [](double a, double b) { return std::fabs(a - b) <= SamePlaceTolerance; };
  return (near(p.x, area.west) ? OnWest : 0u) | (near(p.x, area.east) ? OnEast : 0u) |
         (near(p.y, area.south) ? OnSouth : 0u) | (near(p.y, area.north) ? OnNorth : 0u);
}

// A clip point: a vertex where it has a vertex's place exactly (the clip keeps a vertex before
// a crossing or corner at its place), else a crossing or a corner, on the area's boundary.
Place ClipPlace(const MeshPoint& p, const std::array<TriangleVertex, 3>& v,
                const std::array<int, 3>& codes, const AreaRect& area) {
  Place place;
  place.at = PlaceOf(p);
  for (int k = 0; k < 3; ++k) {
    if (place.at.x == v[k].x && place.at.y == v[k].y) {
      place.vertex = k;
      const bool border = IsBorderZone(codes[k]);
      place.place = border ? AreaPlace::Border : AreaPlace::Outside;
      place.lines = border ? LinesOfBorderCode(codes[k]) : 0u;
      return place;
    }
  }
  place.place = AreaPlace::Border;
  place.lines = LinesNear(place.at, area);
  return place;
}

// Two places taken as one: on the border when either is.
void Absorb(Place& kept, const Place& other) {
  if (other.place == AreaPlace::Border) kept.place = AreaPlace::Border;
  kept.lines |= other.lines;
  if (kept.vertex < 0) kept.vertex = other.vertex;
}

double PerimeterPosition(const Place& p, const AreaRect& area) {
  const double w = area.east - area.west, h = area.north - area.south;
  const unsigned l = p.lines;
  if ((l & OnSouth) && (l & OnWest)) return 0;
  if ((l & OnSouth) && (l & OnEast)) return w;
  if ((l & OnNorth) && (l & OnEast)) return w + h;
  if ((l & OnNorth) && (l & OnWest)) return 2 * w + h;
  if (l & OnSouth) return std::clamp(p.at.x - area.west, 0.0, w);
  if (l & OnEast) return w + std::clamp(p.at.y - area.south, 0.0, h);
  if (l & OnNorth) return w + h + std::clamp(area.east - p.at.x, 0.0, w);
  const double position = 2 * w + h + std::clamp(area.north - p.at.y, 0.0, h);
  return position == 2 * (w + h) ? 0 : position;
}

// Whether the piece of the triangle's boundary from p to q (clockwise, between neighbouring
// places of the ring) lies outside the area.
bool IsOutsidePiece(const Place& p, const Place& q) {
  if (p.place == AreaPlace::Outside || q.place == AreaPlace::Outside) return true;
  if (p.place == AreaPlace::Inside || q.place == AreaPlace::Inside) return false;
  const unsigned shared = p.lines & q.lines;
  if (shared == 0) return false;  // from side to side through the area
  // Along a side: the triangle lies on the right of its clockwise boundary, and the piece
  // bounds the outside part when that is the side's outer side.
  const double dx = q.at.x - p.at.x, dy = q.at.y - p.at.y;
  if (shared & OnWest) return dy < 0;
  if (shared & OnEast) return dy > 0;
  if (shared & OnSouth) return dx > 0;
  return dx < 0;
}

// Whether the piece of the area's boundary from p to q (counterclockwise, between neighbouring
// places on it) runs through the triangle: it does unless it passes an area corner outside the
// triangle (every corner in it is a place of its own) or lies along one of the triangle's edges.
bool IsChord(const Place& p, const Place& q, const AreaRect& area) {
  const double w = area.east - area.west, h = area.north - area.south;
  const double length = 2 * (w + h);
  const double from = p.perimeter;
  const double to = q.perimeter > from ? q.perimeter : q.perimeter + length;
  for (const double corner : {0.0, w, w + h, 2 * w + h}) {
    for (const double c : {corner, corner + length}) {
      if (c > from && c < to) return false;
    }
  }
  return (p.edges & q.edges) == 0;
}

// A triangle cut by up to four lines: seven corners, a few more where rounding bends it.
struct SmallPolygon {
  std::array<PlanePoint, 16> corners{};
  std::size_t count = 0;

  void Add(const PlanePoint& p) {
    if (count < corners.size()) corners[count++] = p;
  }
};

// The polygon's part where keep(p) >= 0 (keep is affine: the inner side of one of the area's
// sides).
template <typename Keep>
SmallPolygon KeepSide(const SmallPolygon& polygon, Keep keep) {
  SmallPolygon kept;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const PlanePoint& a = polygon.corners[i];
    const PlanePoint& b = polygon.corners[(i + 1) % polygon.count];
    const double ka = keep(a), kb = keep(b);
    if (ka >= 0) kept.Add(a);
    if ((ka > 0 && kb < 0) || (ka < 0 && kb > 0)) {
      const double t = ka / (ka - kb);
      kept.Add({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return kept;
}

// The area of the triangle's part inside the area: the triangle cut by the area's four sides
// in turn.
double AreaInside(const std::array<TriangleVertex, 3>& v, const AreaRect& area) {
  SmallPolygon part{{{{v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[2].x, v[2].y}}}, 3};
  part = KeepSide(part, [&area](const PlanePoint& p) { return p.x - area.west; });
  part = KeepSide(part, [&area](const PlanePoint& p) { return area.east - p.x; });
  part = KeepSide(part, [&area](const PlanePoint& p) { return p.y - area.south; });
  part = KeepSide(part, [&area](const PlanePoint& p) { return area.north - p.y; });
  // A fan from the first point: products of whole coordinates would swamp a small area.
  double doubled = 0;
  for (std::size_t i = 1; i + 1 < part.count; ++i)
    doubled += DoubledSignedArea(part.corners[0], part.corners[i], part.corners[i + 1]);
  return std::fabs(doubled) / 2;
}

// The places around one boundary, in walking order, and what lies between neighbours: piece i
// runs from places[i] to places[i + 1] (the last back to the first).
struct Ring {
  std::vector<std::size_t> places;
  std::vector<bool> usable;  // the piece bounds the outside part
  std::vector<bool> taken;   // by an outline
  std::vector<std::size_t> position;  // of each place on the ring, or kNone

  std::size_t size() const { return places.size(); }
  std::size_t Next(std::size_t i) const { return (i + 1) % places.size(); }

  // Indexes the places and rates each piece by usable(from, to).
  template <typename Usable>
  void Finish(std::size_t placeCount, Usable isUsable) {
    position.assign(placeCount, kNone);
    for (std::size_t i = 0; i < size(); ++i) {
      position[places[i]] = i;
      usable.push_back(isUsable(places[i], places[Next(i)]));
    }
    taken.assign(size(), false);
  }
};

class OutlineWalk {
 public:
  OutlineWalk(const PointList& outside, const std::array<TriangleVertex, 3>& v,
              const std::array<int, 3>& codes, const AreaRect& area, OutsideRegion& region)
      : v_(v), area_(area), region_(region) {
    MergeClipPoints(outside, codes);
    PlaceRingVertices();
    PlaceOnEdges();
    BuildTriangleRing();
    BuildAreaRing();
  }

  bool Walk();

 private:
  void MergeClipPoints(const PointList& outside, const std::array<int, 3>& codes);
  void PlaceRingVertices();
  void PlaceOnEdges();
  void BuildTriangleRing();
  void BuildAreaRing();
  bool WalkFrom(std::size_t firstPiece, std::vector<std::size_t>& outline);
  bool BridgeHole();

  const std::array<TriangleVertex, 3>& v_;
  const AreaRect& area_;
  OutsideRegion& region_;

  std::vector<Place> places_;
  std::array<std::size_t, 3> ringVertex_{};  // the place of each ring vertex, clockwise
  // Clockwise around the triangle, its pieces usable where they lie outside the area; and
  // counterclockwise around the area, usable where they run through the triangle.
  std::array<Ring, 2> rings_;
  static constexpr std::size_t kTriangle = 0, kArea = 1;
};

void OutlineWalk::MergeClipPoints(const PointList& outside, const std::array<int, 3>& codes) {
  for (const MeshPoint& p : outside) {
    const Place place = ClipPlace(p, v_, codes, area_);
    auto same = std::find_if(places_.begin(), places_.end(), [&place](const Place& kept) {
      return IsSamePlace(kept.at, place.at);
    });
    if (same != places_.end()) {
      Absorb(*same, place);
    } else {
      places_.push_back(place);
      region_.points.push_back(p);
    }
  }
}

void OutlineWalk::PlaceRingVertices() {
  const bool counterclockwise =
      DoubledSignedArea({v_[0].x, v_[0].y}, {v_[1].x, v_[1].y}, {v_[2].x, v_[2].y}) > 0;
  const std::array<int, 3> order = counterclockwise ? std::array<int, 3>{0, 2, 1}
                                                    : std::array<int, 3>{0, 1, 2};
  for (std::size_t r = 0; r < 3; ++r) {
    const int k = order[r];
    const PlanePoint at{v_[k].x, v_[k].y};
    auto it = std::find_if(places_.begin(), places_.end(),
                           [k](const Place& p) { return p.vertex == k; });
    if (it == places_.end()) {
      // A vertex strictly inside the area; a crossing next to it stands in its place.
      it = std::find_if(places_.begin(), places_.end(), [&at](const Place& p) {
        return p.vertex < 0 && IsSamePlace(p.at, at);
      });
      if (it != places_.end()) it->vertex = k;
    }
    if (it == places_.end()) {
      Place inside;
      inside.at = at;
      inside.place = AreaPlace::Inside;
      inside.vertex = k;
      places_.push_back(inside);
      it = places_.end() - 1;
    }
    ringVertex_[r] = static_cast<std::size_t>(it - places_.begin());
    it->edges = (1u << r) | (1u << ((r + 2) % 3));
  }
}

void OutlineWalk::PlaceOnEdges() {
  for (std::size_t i = 0; i < region_.points.size(); ++i) {
    Place& p = places_[i];
    if (p.edges != 0) continue;  // a ring vertex
    for (std::size_t e = 0; e < 3; ++e) {
      const PlanePoint a = places_[ringVertex_[e]].at;
      const PlanePoint b = places_[ringVertex_[(e + 1) % 3]].at;
      const double dx = b.x - a.x, dy = b.y - a.y;
      const double t = ((p.at.x - a.x) * dx + (p.at.y - a.y) * dy) / (dx * dx + dy * dy);
      if (t > 0 && t < 1 && std::fabs(SignedDistance(a, b, p.at)) <= SamePlaceTolerance) {
        p.edges = 1u << e;
        p.along = t;
        break;
      }
    }
  }
}

void OutlineWalk::BuildTriangleRing() {
  std::vector<std::size_t>& ring = rings_[kTriangle].places;
  for (std::size_t e = 0; e < 3; ++e) {
    ring.push_back(ringVertex_[e]);
    const std::size_t first = ring.size();
    for (std::size_t i = 0; i < region_.points.size(); ++i) {
      if (places_[i].edges == (1u << e) && places_[i].vertex < 0) ring.push_back(i);
    }
    std::sort(ring.begin() + static_cast<std::ptrdiff_t>(first), ring.end(),
              [this](std::size_t a, std::size_t b) { return places_[a].along < places_[b].along; });
  }
  rings_[kTriangle].Finish(places_.size(), [this](std::size_t from, std::size_t to) {
    return IsOutsidePiece(places_[from], places_[to]);
  });
}

void OutlineWalk::BuildAreaRing() {
  std::vector<std::size_t>& ring = rings_[kArea].places;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    if (places_[i].place != AreaPlace::Border) continue;
    places_[i].perimeter = PerimeterPosition(places_[i], area_);
    ring.push_back(i);
  }
  std::stable_sort(ring.begin(), ring.end(), [this](std::size_t a, std::size_t b) {
    return places_[a].perimeter < places_[b].perimeter;
  });
  rings_[kArea].Finish(places_.size(), [this](std::size_t from, std::size_t to) {
    return IsChord(places_[from], places_[to], area_);
  });
}

// One outline, from the start of the triangle's outside piece `firstPiece` until the walk
// comes back to it. Each piece of either boundary belongs to one outline at most.
//
// The walk follows one ring and changes to the other at a place on both whose piece there is
// usable: where the triangle's boundary enters the area, the outline turns along the area;
// where the area's boundary meets the triangle's again, it goes on along the triangle's (a
// corner touching an edge from inside is met and left at once).
bool OutlineWalk::WalkFrom(std::size_t firstPiece, std::vector<std::size_t>& outline) {
  std::size_t on = kTriangle;
  std::size_t at = firstPiece;
  const std::size_t mostSteps = rings_[kTriangle].size() + rings_[kArea].size() + 1;
  for (std::size_t step = 0; step < mostSteps; ++step) {
    Ring& ring = rings_[on];
    if (ring.taken[at]) return on == kTriangle && at == firstPiece && !outline.empty();
    ring.taken[at] = true;
    outline.push_back(ring.places[at]);
    const std::size_t next = ring.Next(at);
    const Ring& other = rings_[1 - on];
    const std::size_t there = other.position[ring.places[next]];
    if (there != kNone && other.usable[there]) {
      on = 1 - on;
      at = there;
    } else if (ring.usable[next]) {
      at = next;
    } else {
      return false;
    }
  }
  return false;
}

bool OutlineWalk::Walk() {
  const Ring& triangle = rings_[kTriangle];
  for (std::size_t i = 0; i < triangle.size(); ++i) {
    if (!triangle.usable[i] || triangle.taken[i]) continue;
    std::vector<std::size_t> outline;
    if (!WalkFrom(i, outline)) return false;
    region_.outlines.push_back(std::move(outline));
  }
  const Ring& area = rings_[kArea];
  bool holeLeft = false;
  for (std::size_t j = 0; j < area.size(); ++j) holeLeft = holeLeft || (area.usable[j] && !area.taken[j]);
  if (holeLeft && !BridgeHole()) return false;
  for (const std::vector<std::size_t>& outline : region_.outlines) {
    for (const std::size_t place : outline) {
      if (place >= region_.points.size()) return false;  // a vertex strictly inside the area
    }
  }
  return true;
}

// The area lies inside the triangle without touching its edges: join the hole to the outline
// of the triangle by a bridge from the triangle's first vertex to the nearest area corner,
// which no side of the area crosses.
bool OutlineWalk::BridgeHole() {
  const Ring& area = rings_[kArea];
  if (region_.outlines.size() != 1) return false;
  for (std::size_t j = 0; j < area.size(); ++j) {
    if (!area.usable[j] || rings_[kTriangle].position[area.places[j]] != kNone) return false;
  }
  std::vector<std::size_t>& outline = region_.outlines.front();
  const std::size_t from = outline.front();
  const PlanePoint at = places_[from].at;
  std::size_t nearest = 0;
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t j = 0; j < area.size(); ++j) {
    const PlanePoint c = places_[area.places[j]].at;
    const double d = Distance(c, at);
    if (d < best) {
      best = d;
      nearest = j;
    }
  }
  outline.push_back(from);
  for (std::size_t k = 0; k <= area.size(); ++k)
    outline.push_back(area.places[(nearest + k) % area.size()]);
  return true;
}

}  // namespace

OutsideRegion FindOutsideRegion(const PointList& outside, const std::array<TriangleVertex, 3>& v,
                                const std::array<int, 3>& codes, const AreaRect& area) {
  OutsideRegion region;
  const double doubled =
      DoubledSignedArea({v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[2].x, v[2].y});
  const double triangleArea = std::fabs(doubled) / 2;
  double perimeter = 0, largest = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    perimeter += Distance({v[k].x, v[k].y}, {v[(k + 1) % 3].x, v[(k + 1) % 3].y});
    largest = std::max({largest, std::fabs(v[k].x), std::fabs(v[k].y)});
  }
  region.areaTolerance = std::max(kAreaRelativeTolerance * triangleArea,
                                  kRoundingUnits * DBL_EPSILON * largest * perimeter);
  if (doubled == 0) return region;
  region.outsideArea = std::max(0.0, triangleArea - AreaInside(v, area));
  OutlineWalk walk(outside, v, codes, area, region);
  region.built = walk.Walk();
  if (!region.built) region.outlines.clear();
  return region;
}

}  // namespace qlr
