#pragma once
// The objects of a tile's AC3D model: in debug output mode one object per intermediate table of
// the mesh steps, layered apart in height; and one textured object per image cell.

#include <string>
#include <vector>

#include "mesh/image_marker.h"
#include "output/ac3d_text.h"
#include "project/program_state.h"

namespace qlr {

inline constexpr int DebugObjectCount = 5;
// How far debug output mode raises the image objects: to the level of the GoodEdgeTris object.
inline constexpr int DebugImageHeight = 6000;

// The debug objects of the tile's tables, in their order: PlanePoints (6000 m down, blue),
// BadTris (3000 m down, brown), NewGoodTris without its image markers (in place, yellow),
// BadEdgeTris (3000 m up, red) and the used slots of GoodEdgeTris (6000 m up, orange). The
// objects point into the tables.
std::vector<AC3DObject> DebugObjects(const TileTables& tables);

// The texture file of the cell in column `column` and row `row` (from 0): "sid.png" in
// single-image debug mode, otherwise the scenery name, "_", the image's X and Y numbers and the
// image type's extension in lower case.
std::string AC3DTextureName(const Generation& gen, const std::string& sceneryName, int column,
                            int row);

// The object of one cell: "Image_" + column + "_" + row (from 1), with the columns of the
// cell's block of FinalGoodTris. It points into the table.
AC3DObject ImageObject(const TwoDimStrArray& finalGoodTris, const ColumnRange& block, int column,
                       int row, std::string texture, int heightOffset);

}  // namespace qlr
