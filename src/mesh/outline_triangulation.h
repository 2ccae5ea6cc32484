#pragma once
// Splitting the clockwise outlines of a border triangle's outside part (outside_region.h) into
// clockwise triangles, by cutting off ears: three neighbouring points of an outline that turn
// clockwise and hold no other point of it, in or on the triangle they make.
//
// An outline may visit a point twice (where the outside part touches itself, or at the ends of
// the bridge to a hole); an ear at such a point must also keep out the outline's other edges
// from there. Ears without area are never cut: every point of an outline ends up a corner of
// some triangle, so no triangle's edge passes through a point that a neighbour has.

#include <array>
#include <cstddef>
#include <vector>

#include "mesh/point_list.h"

namespace qlr {

using OutlineTriangle = std::array<std::size_t, 3>;

// Appends the triangles of the outline (indices into points) to out. False when the outline
// could not be split (it keeps area but has no ear); what is left of an outline without area
// is dropped.
bool TriangulateOutline(std::vector<std::size_t> outline, const PointList& points,
                        std::vector<OutlineTriangle>& out);

}  // namespace qlr
