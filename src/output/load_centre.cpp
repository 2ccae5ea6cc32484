/*
 * Derives an image's load centre and ground size from its cell edges, and formats the LOAD_CENTER
 * line from them.
 */
#include "output/load_centre.h"

#include "project/geo.h"
#include "project/numbers.h"

namespace qlr {

LoadCentre ComputeLoadCentre(const RunGlobals& g, bool mercator, int column, int row) {
  LoadCentre c;
  c.cell = ImageCellEdges(g, mercator, column, row);
  const CellEdges& e = c.cell;
  c.longitude = (e.west + e.east) / 2;
  // Mercator cells average their ordinates, so a cell from 0 to 60 degrees centres near 35.3
  // degrees rather than 30.
  c.latitude =
      mercator ? RadiansToDegrees(InverseMercatorY(
                     (MercatorOfDegrees(e.south) + MercatorOfDegrees(e.north)) / 2))
               : (e.south + e.north) / 2;
  // Both scales are taken at the centre latitude only, and that one scale is applied across the
  // whole cell.
  const MetersPerDegreeResult metres = MetersPerDegree(c.latitude);
  c.lonMetres = metres.longitude;
  c.latMetres = metres.latitude;
  c.width = (e.east - e.west) * c.lonMetres;
  c.height = (e.north - e.south) * c.latMetres;
  c.size = c.width > c.height ? c.width : c.height;
  return c;
}

std::string LoadCentreLine(const LoadCentre& c, std::string_view textureSize) {
  std::string line = "LOAD_CENTER ";
  line += FormatNumber(c.latitude, 1, 6);
  line += ' ';
  line += FormatNumber(c.longitude, 1, 6);
  line += ' ';
  line += FormatNumber(c.size, 1, 0);
  line += ' ';
  line += textureSize;
  return line;
}

}  // namespace qlr
