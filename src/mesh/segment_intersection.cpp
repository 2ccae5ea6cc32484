/*
 * Finds where two open segments cross by the parametric line formula: ua and ub are the fractions
 * along each segment at the common point.
 */
#include "mesh/segment_intersection.h"

#include <cmath>

#include "mesh/snap_to_zero.h"

namespace qlr {

IntersectArray SegmentIntersection(double a1x, double a1y, double a2x, double a2y, double b1x,
                                   double b1y, double b2x, double b2y) {
  a1x = SnapToZero(a1x);
  a1y = SnapToZero(a1y);
  a2x = SnapToZero(a2x);
  a2y = SnapToZero(a2y);
  b1x = SnapToZero(b1x);
  b1y = SnapToZero(b1y);
  b2x = SnapToZero(b2x);
  b2y = SnapToZero(b2y);

  const double den = (b2y - b1y) * (a2x - a1x) - (b2x - b1x) * (a2y - a1y);
  if (std::isnan(den) || std::fabs(den) < Epsilon) return {};

  const double ua = ((b2x - b1x) * (a1y - b1y) - (b2y - b1y) * (a1x - b1x)) / den;
  const double ub = ((a2x - a1x) * (a1y - b1y) - (a2y - a1y) * (a1x - b1x)) / den;
  // Strict bounds on both fractions reject touching at an end; ua 0.5, say, is the first segment's
  // midpoint.
  if (ua > 0 && ua < 1 && ub > 0 && ub < 1) {
    return {a1x + ua * (a2x - a1x), a1y + ua * (a2y - a1y)};
  }
  return {};
}

}  // namespace qlr
