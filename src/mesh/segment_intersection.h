#pragma once
// The crossing point of two line segments of the longitude/latitude plane.

#include "project/numbers.h"

namespace qlr {

// A crossing point; NoValue in both coordinates means the segments do not cross.
struct IntersectArray {
  double x = NoValue;
  double y = NoValue;

  bool Found() const { return x != NoValue; }
  bool operator==(const IntersectArray&) const = default;
};

// Where the open segment a1-a2 crosses the open segment b1-b2. Coordinates within Epsilon of
// zero (or not numbers) count as zero, here and in the returned point. Segments that are
// parallel (|denominator| < Epsilon), that only touch at an end of either segment, or that
// overlap along a common line do not cross. The point is taken along the first segment, so
// swapping the segments can change its last bits.
IntersectArray SegmentIntersection(double a1x, double a1y, double a2x, double a2y, double b1x,
                                   double b1y, double b2x, double b2y);

}  // namespace qlr
