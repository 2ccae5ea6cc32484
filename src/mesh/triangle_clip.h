#pragma once
// Cutting a terrain triangle by a rectangle: the part inside an image cell, or the part outside
// the scenery area, as a list of polygon points with position, elevation and normal.

#include "mesh/point_elevation.h"
#include "mesh/point_list.h"

namespace qlr {

struct TriangleVertex {
  double x = 0;  // longitude
  double y = 0;  // latitude
  double z = 0;  // elevation
  double normalX = 0;
  double normalZ = 0;
};

// The vertex's longitude, latitude, elevation and normal as a table column holds them (rows 0 to
// 4), read with ParseFloat.
inline TriangleVertex ReadTriangleVertex(const VertexColumn& column) {
  return {column[RowLon].Parse(), column[RowLat].Parse(), column[RowElev].Parse(),
          column[RowNormalX].Parse(), column[RowNormalZ].Parse()};
}

// The vertex as a point of a cut's list: its own values, S and T 0.
inline MeshPoint VertexPoint(const TriangleVertex& v) {
  return {v.x, v.y, v.z, v.normalX, v.normalZ, 0, 0};
}

enum class ClipPart {
  Inside,   // the part in the closed rectangle (the image-cell cut)
  Outside,  // the part outside it (the area-edge cut)
};

// The part of the triangle v1, v2, v3 inside or outside the rectangle. code1 to code3 are the
// vertices' PointZone codes against the same rectangle; they are trusted as given.
//
// Points collected, in this order:
//  1. the vertices taken by the part (Inside: those in the closed rectangle; Outside: those not
//     strictly inside, so a vertex on the border belongs to both parts), in vertex order;
//  2. the crossings of the triangle's edges with the rectangle's sides, edge by edge (the edges
//     A-B, A-C, B-C, where A and B are the vertices in the closed rectangle when there are one
//     or two of them) and side by side (west, east, south, north);
//  3. the rectangle's corners that lie in the triangle (south-west, north-west, south-east,
//     north-east).
// Fewer than three collected points give the empty result. Otherwise later points at the exact
// place of an earlier one are dropped (a vertex wins over a crossing or corner there), which may
// leave one or two points. The Inside part is then ordered clockwise from its easternmost point
// (SortPolygonPoints); the Outside part keeps the collection order. New points take their
// elevation over the triangle by the given rule. On the Outside part, points without a normal
// take the normal of the list's first point; on the Inside part they keep NoValue. S and T are
// 0 throughout.
PointList ClipTriangleToRect(int code1, int code2, int code3, ClipPart part,
                             const TriangleVertex& v1, const TriangleVertex& v2,
                             const TriangleVertex& v3, double west, double east, double south,
                             double north, ElevationRule rule);

}  // namespace qlr
