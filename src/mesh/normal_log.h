#pragma once
// The trace of one normal computation in debug output mode, appended to the tile's NormalLog:
//   "Vertex = " and the vertex's longitude, latitude, elevation, normal X and normal Z texts with
//   three blanks between them;
//   "NumTris = " and the number of triangles around it;
//   per vertex of those triangles, its five texts with one blank between them;
//   "Norms =    X: " and the normal's X, "    Z:" and its Z, as 9-decimal text.
// Every line ends in a line feed.

#include <cstddef>
#include <string>
#include <vector>

#include "project/text_tables.h"

namespace qlr {

// triangles: the first columns of the triangles, in the order they were collected.
void AppendNormalTrace(std::string& log, const TwoDimStrArray& table, std::size_t vertex,
                       const std::vector<std::size_t>& triangles, double x, double z);

}  // namespace qlr
