#include "mesh/outline_triangulation.h"

#include <cmath>

#include "mesh/outline_geometry.h"

namespace qlr {

namespace {

class Outline {
 public:
  Outline(std::vector<std::size_t> indices, const PointList& points)
      : at_(std::move(indices)), points_(points) {}

  std::size_t size() const { return at_.size(); }
  std::size_t Before(std::size_t i) const { return at_[(i + size() - 1) % size()]; }
  std::size_t At(std::size_t i) const { return at_[i]; }
  std::size_t After(std::size_t i) const { return at_[(i + 1) % size()]; }
  PlanePoint Place(std::size_t index) const { return PlaceOf(points_[index]); }
  void Remove(std::size_t i) { at_.erase(at_.begin() + static_cast<std::ptrdiff_t>(i)); }

  bool IsEar(std::size_t i) const;
  bool HasArea() const;

 private:
  std::vector<std::size_t> at_;
  const PointList& points_;
};

// Whether p lies strictly inside the angle at corner `at` of the clockwise triangle, whose
// other corners are `next` and `previous` in clockwise order.
bool InAngle(const PlanePoint& at, const PlanePoint& next, const PlanePoint& previous,
             const PlanePoint& p) {
  return SignedDistance(at, next, p) < -SamePlaceTolerance &&
         SignedDistance(at, previous, p) > SamePlaceTolerance;
}

bool InOrOnTriangle(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c,
                    const PlanePoint& p) {
  return SignedDistance(a, b, p) <= SamePlaceTolerance &&
         SignedDistance(b, c, p) <= SamePlaceTolerance &&
         SignedDistance(c, a, p) <= SamePlaceTolerance;
}

bool Outline::IsEar(std::size_t i) const {
  const std::size_t ia = Before(i), ib = At(i), ic = After(i);
  if (ia == ib || ib == ic || ia == ic) return false;
  const PlanePoint a = Place(ia), b = Place(ib), c = Place(ic);
  if (!IsClockwiseTriangle(a, b, c)) return false;
  const std::size_t n = size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    const std::size_t index = At(k);
    if (index != ia && index != ib && index != ic) {
      if (InOrOnTriangle(a, b, c, Place(index))) return false;
      continue;
    }
    // The outline passes this corner of the ear once more: its edges from there must stay out
    // of the ear.
    for (const std::size_t other : {Before(k), After(k)}) {
      if (other == ia || other == ib || other == ic) continue;
      const PlanePoint p = Place(other);
      if ((index == ia && InAngle(a, b, c, p)) || (index == ib && InAngle(b, c, a, p)) ||
          (index == ic && InAngle(c, a, b, p)))
        return false;
    }
  }
  return true;
}

// Whether what is left of the outline encloses any area.
bool Outline::HasArea() const {
  // A fan from the first point: products of whole coordinates would swamp a small area.
  double doubled = 0, length = 0;
  const PlanePoint first = Place(At(0));
  for (std::size_t k = 0; k < size(); ++k) {
    const PlanePoint a = Place(At(k)), b = Place(After(k));
    doubled += DoubledSignedArea(first, a, b);
    length += Distance(a, b);
  }
  return std::fabs(doubled) / 2 > SamePlaceTolerance * length;
}

}  // namespace

bool TriangulateOutline(std::vector<std::size_t> indices, const PointList& points,
                        std::vector<OutlineTriangle>& out) {
  Outline outline(std::move(indices), points);
  while (outline.size() >= 3) {
    bool cut = false;
    for (std::size_t i = 0; i < outline.size() && !cut; ++i) {
      if (!outline.IsEar(i)) continue;
      out.push_back({outline.Before(i), outline.At(i), outline.After(i)});
      outline.Remove(i);
      cut = true;
    }
    if (!cut) return !outline.HasArea();
  }
  return true;
}

}  // namespace qlr
