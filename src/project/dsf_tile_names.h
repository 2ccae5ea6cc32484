#pragma once
// Names of one-degree DSF tiles and their ten-degree folders: a tile is named by its
// south-western corner, e.g. +33-089 for 33 N, 89 W, in the folder +30-090.

#include <string>

namespace qlr {

// floor(x / 10) x 10, rounding towards minus infinity: -89 -> -90, 33 -> 30.
double FloorToTen(double x);

// A whole number of degrees as a sign and three digits ("+005", "-089", "-101").
std::string FormatLongitude(double x);
// A whole number of degrees as a sign and two digits ("+33", "-05").
std::string FormatLatitude(double x);

// The tile name for a south-western corner: latitude, then longitude ("+33-089").
std::string TileName(double lon, double lat);
// The ten-degree folder of the tile at a corner ("+30-090").
std::string TileFolderName(double lon, double lat);

}  // namespace qlr
