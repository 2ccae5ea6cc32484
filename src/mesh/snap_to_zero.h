#pragma once
// Coordinates near zero: a vertex on longitude or latitude 0 may come out of a DSF a hair off
// it, and a value that is not a number must not spread. Both count as zero in the segment
// crossing and the plane interpolation.

#include <cmath>

#include "project/numbers.h"

namespace qlr {

inline double SnapToZero(double v) { return std::isnan(v) || std::fabs(v) <= Epsilon ? 0.0 : v; }

}  // namespace qlr
