#pragma once
// Clockwise order of the points of a convex polygon.

#include "mesh/point_list.h"

namespace qlr {

// The points in clockwise order (seen from above, north up) around the easternmost point:
//  - the pivot, output point 0, is the point with the largest longitude, on a tie the one with
//    the largest latitude, on a full tie the first in input order;
//  - the others follow by their direction from the pivot, counterclockwise from east, largest
//    first (points straight south first, then west, then north); on exactly equal directions
//    the strictly nearer one first, on equal distance the earlier one in input order;
//  - points at the very place of the pivot have no direction; they follow the pivot directly,
//    in input order.
// For a convex polygon this is its boundary clockwise from the easternmost (then northernmost)
// point. Only longitude, latitude, elevation and the two normal values are carried; S and T of
// the result are 0. The empty result is returned as it is.
PointList SortPolygonPoints(const PointList& points);

}  // namespace qlr
