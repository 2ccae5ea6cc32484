#include "project/run_globals_setup.h"

#include "project/geo.h"
#include "project/numbers.h"
#include "project/whole_number.h"

namespace qlr {

namespace {

// How many image spans the margins (the AC3D origin) lie west and south of the grid.
constexpr double MarginImages = 4.0;

}  // namespace

RunGlobals ComputeImageGrid(const Settings& s, int lonImages, int latImages) {
  RunGlobals g;
  g.LonImages = lonImages;
  g.LatImages = latImages;
  g.LonWest = ParseFloat(s.txtLonWest);
  g.LonEast = ParseFloat(s.txtLonEast);
  g.LatSouth = ParseFloat(s.txtLatSouth);
  g.LatNorth = ParseFloat(s.txtLatNorth);

  const bool mercator = IsMercator(s);
  g.AreaWest = g.LonWest;
  g.AreaSouth = g.LatSouth;
  double mercStep = 0;
  if (s.cmboCoordinates == CoordinatesEntireArea) {
    // The edges entered are those of the whole area; narrow them to the south-western image.
    g.AreaEast = g.LonEast;
    g.AreaNorth = g.LatNorth;
    g.LonEast = (g.LonEast - g.LonWest) / g.LonImages + g.LonWest;
    const double mercSouth = MercatorOfDegrees(g.AreaSouth);
    mercStep = (MercatorOfDegrees(g.AreaNorth) - mercSouth) / g.LatImages;
    g.LatNorth = mercator ? DegreesOfMercator(mercSouth + mercStep)
                          : (g.LatNorth - g.LatSouth) / g.LatImages + g.LatSouth;
  } else {
    // The edges entered are those of the south-western image; widen them to the whole area.
    g.AreaEast = g.LonImages * (g.LonEast - g.LonWest) + g.LonWest;
    const double mercSouth = MercatorOfDegrees(g.LatSouth);
    mercStep = MercatorOfDegrees(g.LatNorth) - mercSouth;
    g.AreaNorth = mercator ? DegreesOfMercator(g.LatImages * mercStep + mercSouth)
                           : g.LatImages * (g.LatNorth - g.LatSouth) + g.LatSouth;
  }

  g.ImageLonSpan = g.LonEast - g.LonWest;
  g.ImageLatSpan = mercator ? mercStep : g.LatNorth - g.LatSouth;
  g.MarginImages = MarginImages;
  g.MarginWest = g.LonWest - g.ImageLonSpan * g.MarginImages;
  const double marginSpan = g.ImageLatSpan * g.MarginImages;
  g.MarginSouth = mercator ? DegreesOfMercator(MercatorOfDegrees(g.LatSouth) - marginSpan)
                           : g.LatSouth - marginSpan;
  return g;
}

RunGlobals ComputeRunGlobals(const Settings& s, int lonImages, int latImages) {
  RunGlobals g = ComputeImageGrid(s, lonImages, latImages);
  g.XImageStart = RequireWholeNumber(s.txtXstart, "The X start number");
  g.YImageStart = RequireWholeNumber(s.txtYstart, "The Y start number");
  return g;
}

}  // namespace qlr
