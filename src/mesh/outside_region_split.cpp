/*
 * Splits a built outside region into mesh triangles: every outline is ear-cut into one shared list
 * of point indices, which is then turned into points.
 */
#include "mesh/outside_region_split.h"

#include <vector>

#include "mesh/outline_triangulation.h"

namespace qlr {

std::optional<OutsideTriangles> SplitOutsideRegion(const OutsideRegion& region) {
  if (!region.built) return std::nullopt;
  std::vector<OutlineTriangle> triangles;
  for (const std::vector<std::size_t>& outline : region.outlines) {
    if (!TriangulateOutline(outline, region.points, triangles)) return std::nullopt;
  }
  // Checked before copying because Add throws once Capacity is full; a region needing more gives
  // no triangles instead.
  if (triangles.size() > OutsideTriangles::Capacity) return std::nullopt;
  OutsideTriangles out;
  for (const OutlineTriangle& t : triangles)
    out.Add(region.points[t[0]], region.points[t[1]], region.points[t[2]]);
  return out;
}

}  // namespace qlr
