/*
 * Builds a tile's overlay text as a list of lines: a fixed header with the tile's bounds, every
 * image's definition, then one four-corner draped polygon for each image that reaches the tile.
 */
#include "output/overlay_dsf_text.h"

#include "output/overlay_polygon.h"
#include "project/numbers.h"

namespace qlr {

namespace {

std::string Whole(double value) { return FormatNumber(value, 1, 0); }
// Polygon coordinates use the shared NumberWidth and NumberDecimals precision, while tile bounds
// and indices are written as whole numbers.
std::string Value(double value) { return FormatNumber(value, NumberWidth, NumberDecimals); }

std::string PolygonPoint(double lon, double lat, double s, double t) {
  return "POLYGON_POINT " + Value(lon) + " " + Value(lat) + " " + Value(s) + " " + Value(t);
}

// Eight lines and an empty one; the winding runs counter-clockwise from the south-west.
void AppendPolygon(std::vector<std::string>& lines, int imageIndex, const DrapedPolygon& p) {
  lines.push_back("BEGIN_POLYGON " + Whole(imageIndex) + " 65535 4");
  lines.push_back("BEGIN_WINDING");
  // West and east pair with s0 and s1, and south and north pair with t0 and t1.
  lines.push_back(PolygonPoint(p.west, p.south, p.s0, p.t0));
  lines.push_back(PolygonPoint(p.east, p.south, p.s1, p.t0));
  lines.push_back(PolygonPoint(p.east, p.north, p.s1, p.t1));
  lines.push_back(PolygonPoint(p.west, p.north, p.s0, p.t1));
  lines.push_back("END_WINDING");
  lines.push_back("END_POLYGON");
  lines.push_back("");
}

}  // namespace

std::vector<std::string> OverlayDSFText(const Generation& gen, const std::string& textPath) {
  const CellEdges tile = TileBoundsAt(gen.tiles, gen.DSFIndex);
  std::vector<std::string> lines{"I",
                                 "800",
                                 "DSF2TEXT",
                                 "",
                                 "#" + textPath,
                                 "",
                                 "PROPERTY sim/overlay 1",
                                 "PROPERTY sim/west " + Whole(tile.west),
                                 "PROPERTY sim/east " + Whole(tile.east),
                                 "PROPERTY sim/north " + Whole(tile.north),
                                 "PROPERTY sim/south " + Whole(tile.south),
                                 "PROPERTY sim/planet earth",
                                 "PROPERTY sim/creation_agent Quillmere",
                                 "PROPERTY laminar/internal_revision 0"};
  // Every definition goes in, even those of images outside the tile, so each definition's position
  // matches its image's grid index.
  lines.insert(lines.end(), gen.DefLines.begin(), gen.DefLines.end());
  lines.push_back("");

  const RunGlobals& g = gen.globals;
  const bool mercator = IsMercator(gen.settings);
  for (int r = 0; r < g.LatImages; ++r) {
    for (int c = 0; c < g.LonImages; ++c) {
      if (auto polygon = ClipImageToTile(g, mercator, c, r, tile)) {
        // The index counts every grid image, so with 4 columns the image at row 1, column 2 uses
        // definition 6, even when earlier images were clipped away.
        AppendPolygon(lines, r * g.LonImages + c, *polygon);
      }
    }
  }
  // This is the same closing comment that DSFTool writes at the end of its own text.
  lines.push_back("# Result code: 0");
  return lines;
}

}  // namespace qlr
