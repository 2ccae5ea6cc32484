#pragma once
// Where a point lies against an axis-aligned rectangle of longitude and latitude, and what the
// three vertex codes of a triangle say about the triangle.
//
// A zone code is the sum of an x part and a y part:
//   x part: west of the west edge 10, on it 100, between the edges 20, on the east edge 300,
//           east of it 30;
//   y part: south of the south edge 1, on it 30, between the edges 2, on the north edge 60,
//           north of it 3.
// The 25 sums are all distinct. 22 is strictly inside; the eight border codes (50, 80, 102,
// 130, 160, 302, 330, 360) lie on the boundary of the closed rectangle. Codes such as 40 or 101
// lie on the line of an edge but outside the rectangle and are not border codes.

namespace qlr {

inline constexpr int ZoneInside = 22;

// Zone code of (x, y) against the rectangle, by exact comparisons (no tolerance: a point a hair
// off an edge is inside or outside, not on it). An x equal to both west and east counts as on
// the west edge.
int PointZone(double x, double y, double west, double east, double south, double north);

// True for the eight codes on the boundary of the closed rectangle.
bool IsBorderZone(int code);

// True when all three codes are border codes.
bool AllInBorderZones(int a, int b, int c);

// True when the code is strictly inside or on the border: the point is in the closed rectangle.
bool IsInClosedRect(int code);

// Classifies a triangle by its vertices' codes against one rectangle:
//    2  all three strictly inside;
//    1  the triangle lies in the closed rectangle with at least one vertex on the border;
//    0  part inside and part outside, or an edge along the border with the third vertex out;
//   -1  touching the border from outside;
//   -2  no vertex inside or on the border.
// The rules test sums of codes in a fixed order, so pairs of outside codes on opposite sides of
// the rectangle (11 + 33, 12 + 32, ...) can reach the sums that inside codes make; such
// triangles take the result of the rule they meet.
int ClassifyTriangleZones(int a, int b, int c);

}  // namespace qlr
