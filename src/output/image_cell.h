#pragma once
// The bounds of one image of the grid. Each edge is computed from its own index, so a cell's
// east and north edges are exactly its neighbours' west and south edges.

#include "project/program_state.h"

namespace qlr {

// A rectangle of longitude and latitude, in degrees.
struct GeoBounds {
  double west = 0;
  double east = 0;
  double south = 0;
  double north = 0;
};

// The latitude of row boundary `row` (0 = the grid's south edge): linear, or evenly spaced in
// Mercator ordinate, as the imagery latitude says.
double ImageRowLatitude(const RunGlobals& globals, bool mercator, int row);

// The cell of column `column` (from the west) and row `row` (from the south), both from 0.
GeoBounds ImageCellEdges(const RunGlobals& globals, bool mercator, int column, int row);

// The Mercator ordinate of a latitude in degrees.
double MercatorOfDegrees(double latitude);

}  // namespace qlr
