/*
 * Computes grid cell edges. Column edges are linear in longitude. Row edges step by ImageLatSpan,
 * either in degrees or, for Mercator imagery, in Mercator ordinate.
 */
#include "output/image_cell.h"

#include "project/geo.h"

namespace qlr {

double MercatorOfDegrees(double latitude) { return MercatorY(DegreesToRadians(latitude)); }

double ImageRowLatitude(const RunGlobals& g, bool mercator, int row) {
  if (!mercator) return row * g.ImageLatSpan + g.LatSouth;
  // Here ImageLatSpan is in Mercator units, so rows are evenly spaced in ordinate but not in
  // degrees.
  return RadiansToDegrees(InverseMercatorY(row * g.ImageLatSpan + MercatorOfDegrees(g.LatSouth)));
}

GeoBounds ImageCellEdges(const RunGlobals& g, bool mercator, int column, int row) {
  GeoBounds cell;
  cell.west = column * g.ImageLonSpan + g.LonWest;
  cell.east = (column + 1) * g.ImageLonSpan + g.LonWest;
  cell.south = ImageRowLatitude(g, mercator, row);
  cell.north = ImageRowLatitude(g, mercator, row + 1);
  return cell;
}

}  // namespace qlr
