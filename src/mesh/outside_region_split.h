#pragma once
// The outside part of an area-border triangle split into clockwise triangles along its
// outlines (outside_region.h, outline_triangulation.h).

#include <optional>

#include "mesh/outside_region.h"
#include "mesh/outside_triangles.h"

namespace qlr {

// The triangles of every outline in turn; none when the region was not built, an outline could
// not be split, or the triangles would not fit.
std::optional<OutsideTriangles> SplitOutsideRegion(const OutsideRegion& region);

}  // namespace qlr
