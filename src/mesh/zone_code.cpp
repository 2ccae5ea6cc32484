#include "mesh/zone_code.h"

namespace qlr {

namespace {

// The equality tests come first, so a rectangle of zero width or height puts a point on its
// line on the west (south) edge.
int AxisPart(double v, double low, double high, int onLow, int onHigh, int below, int between,
             int above) {
  if (v == low) return onLow;
  if (v == high) return onHigh;
  if (v < low) return below;
  if (v > low && v < high) return between;
  return above;
}

// The sums two or three strictly inside vertices make.
constexpr int TwoInsideSum = 2 * ZoneInside;
constexpr int ThreeInsideSum = 3 * ZoneInside;

int InsideWhenBorder(int code) { return IsBorderZone(code) ? 1 : 0; }

}  // namespace

int PointZone(double x, double y, double west, double east, double south, double north) {
  return AxisPart(x, west, east, 100, 300, 10, 20, 30) + AxisPart(y, south, north, 30, 60, 1, 2, 3);
}

bool IsBorderZone(int code) {
  switch (code) {
    case 50:
    case 80:
    case 102:
    case 130:
    case 160:
    case 302:
    case 330:
    case 360:
      return true;
    default:
      return false;
  }
}

bool AllInBorderZones(int a, int b, int c) {
  return IsBorderZone(a) && IsBorderZone(b) && IsBorderZone(c);
}

bool IsInClosedRect(int code) { return code == ZoneInside || IsBorderZone(code); }

int ClassifyTriangleZones(int a, int b, int c) {
  if (a + b + c == ThreeInsideSum) return 2;
  if (a + b == TwoInsideSum) return InsideWhenBorder(c);
  if (a + c == TwoInsideSum) return InsideWhenBorder(b);
  if (b + c == TwoInsideSum) return InsideWhenBorder(a);

  const int borders =
      (IsBorderZone(a) ? 1 : 0) + (IsBorderZone(b) ? 1 : 0) + (IsBorderZone(c) ? 1 : 0);
  if (a == ZoneInside || b == ZoneInside || c == ZoneInside) return borders >= 2 ? 1 : 0;
  if (borders == 3) return 1;

  const bool equalBorderPair =
      (IsBorderZone(a) && a == b) || (IsBorderZone(a) && a == c) || (IsBorderZone(b) && b == c);
  if (equalBorderPair) return 0;
  if (borders >= 1) return -1;
  return -2;
}

}  // namespace qlr
