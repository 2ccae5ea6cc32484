#pragma once
// Cuts a tile's triangles (BadTris) to the image grid into NewGoodTris: for every cell, in grid
// order (rows from the south, columns from the west within a row), the cell's ImageMarker and
// then the part of every triangle inside the closed cell, as a fan of clockwise triangles from
// the part's easternmost point. Every vertex column holds all seven rows as 9-decimal text: the
// triangle's own values for its vertices; interpolated elevations and NoValue normals for the
// crossing points and cell corners; S and T 0. A part of 1 or 2 points, or of more than 7, adds
// nothing, and so does a triangle without area (zero_area_triangle.h). As written, every fan
// triangle turns clockwise (written_fan.h). With no triangle the step does nothing at all: no
// marker, message, progress or dump.

#include <functional>

#include "mesh/image_grid.h"
#include "mesh/point_elevation.h"
#include "project/text_tables.h"

namespace qlr {

struct Generation;
class RunContext;

void CorrectMultiImageTriangles(Generation& gen, RunContext& ctx);

// Which cells a triangle is clipped against. A triangle whose bounding box stays clear of a
// cell cannot leave a part in it, so the result is the same either way; clipping against every
// cell costs cells x triangles clips and serves to check that.
enum class CellPreselection { BoundingBox, EveryCell };

// The cut itself: NewGoodTris of the triangles, calling cellDone after each cell.
TwoDimStrArray CutToImageGrid(const TwoDimStrArray& triangles, const ImageGrid& grid,
                              ElevationRule rule, CellPreselection preselection,
                              const std::function<void()>& cellDone);

}  // namespace qlr
