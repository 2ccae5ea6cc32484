#pragma once
// The four sides of a rectangle as segments, in the order the crossing tests take them.

#include <array>

namespace qlr {

struct LineSegment {
  double x1, y1, x2, y2;
};

// West (south to north), east (south to north), south (west to east), north (west to east).
inline std::array<LineSegment, 4> RectSides(double west, double east, double south, double north) {
  return {{{west, south, west, north},
           {east, south, east, north},
           {west, south, east, south},
           {west, north, east, north}}};
}

}  // namespace qlr
