#pragma once
// Where X-Plane centres the loading of an image's texture, and how large the image is on the
// ground: shared by the terrain (TER) and draped-polygon (POL) definitions.

#include <string>
#include <string_view>

#include "mesh/image_grid.h"
#include "project/program_state.h"

namespace qlr {

struct LoadCentre {
  CellEdges cell;
  double latitude = 0;   // the centre, degrees
  double longitude = 0;
  double lonMetres = 0;  // metres per degree of longitude at the centre latitude
  double latMetres = 0;  // metres per degree of latitude at the centre latitude
  double width = 0;      // metres
  double height = 0;     // metres
  double size = 0;       // the larger of width and height
};

// The load centre of the image in column `column` and row `row` (both from 0). With Mercator
// imagery the centre latitude is that of the mean Mercator ordinate of the cell.
LoadCentre ComputeLoadCentre(const RunGlobals& globals, bool mercator, int column, int row);

// "LOAD_CENTER <lat> <lon> <size> <textureSize>".
std::string LoadCentreLine(const LoadCentre& centre, std::string_view textureSize);

}  // namespace qlr
