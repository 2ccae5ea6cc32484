/*
 * Builds random FinalGoodTris tables for tests. UseImageGrid first writes an image grid into the
 * run globals, and an ImageGrid is then built from them. Lattice lays a jittered grid of vertices
 * past the image edges, with some vertices pulled exactly onto image borders, and splits each cell
 * into two triangles. CutToImageGrid then cuts those triangles under the Version11 elevation rule,
 * and VaryTexts may afterwards alter some texts. One mt19937 seeded from the tile feeds both
 * random steps in turn, so a given tile always yields the same table.
 */
#include "final_table_generator.h"

#include <cmath>
#include <random>

#include "mesh/image_grid.h"
#include "mesh/image_marker.h"
#include "mesh/multi_image_cut.h"
#include "project/geo.h"
#include "project/numbers.h"

namespace qlr::test {

namespace {

// The south-west corner shared by every generated image grid.
constexpr double kWest = 10.25, kSouth = 45.5;

// The nearest grid edge when it is within a quarter of a lattice step, else the value.
double SnapToEdge(double v, const std::vector<double>& edges, double step) {
  // Edges are tried in order, and the first one within a quarter step is returned.
  for (double e : edges) {
    if (std::fabs(v - e) < step / 4) return e;
  }
  return v;
}

// The lattice reaches half an image span past every side of the grid. For example, two columns of
// span 0.5 with a lattice of 4 give a width of 1 plus 0.5 of margin, so stepX is 0.375. Each axis
// is jittered by up to ±30% of its step and has a 30% chance of snapping to a grid edge.
TwoDimStrArray Lattice(const GeneratedTile& tile, const ImageGrid& grid, std::mt19937& random) {
  const double west = grid.columnEdges().front(), east = grid.columnEdges().back();
  const double south = grid.rowEdges().front(), north = grid.rowEdges().back();
  const double margin = tile.span / 2;
  const double stepX = (east - west + 2 * margin) / tile.lattice;
  const double stepY = (north - south + 2 * margin) / tile.lattice;
  std::uniform_real_distribution<double> unit(0, 1);
  const int n = tile.lattice + 1;
  std::vector<VertexColumn> points(static_cast<std::size_t>(n * n));
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      double x = west - margin + i * stepX + (unit(random) - 0.5) * 0.6 * stepX;
      double y = south - margin + j * stepY + (unit(random) - 0.5) * 0.6 * stepY;
      if (unit(random) < 0.3) x = SnapToEdge(x, grid.columnEdges(), stepX);
      if (unit(random) < 0.3) y = SnapToEdge(y, grid.rowEdges(), stepY);
      VertexColumn& v = points[static_cast<std::size_t>(j * n + i)];
      v[RowLon] = TextCell::Number(x);
      v[RowLat] = TextCell::Number(y);
      // Elevations lie between 100 and 500 and are rounded to three decimals.
      v[RowElev] = TextCell::Number(std::round((100 + 400 * unit(random)) * 1e3) / 1e3);
      // About one vertex in ten gets NoValue in both normal rows.
      const bool noNormal = unit(random) < 0.1;
      v[RowNormalX] = TextCell::Number(noNormal ? NoValue : unit(random) - 0.5);
      v[RowNormalZ] = TextCell::Number(noNormal ? NoValue : unit(random) - 0.5);
      v[RowS] = v[RowT] = TextCell::Number(0);
    }
  }
  TwoDimStrArray triangles;
  // Returns a copy, so each triangle sharing a lattice point holds its own identical column.
  const auto at = [&](int i, int j) { return points[static_cast<std::size_t>(j * n + i)]; };
  for (int j = 0; j < tile.lattice; ++j) {
    for (int i = 0; i < tile.lattice; ++i) {
      // Clockwise seen from above.
      triangles.insert(triangles.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
      // Each cell is split along its diagonal from (i, j) to (i + 1, j + 1). This gives 2 ×
      // lattice² triangles, each of three consecutive columns.
      triangles.insert(triangles.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
    }
  }
  return triangles;
}

// Each non-marker column takes one roll, so it gets at most one change. About 3% get a leading
// space before the longitude, 3% a longitude 1e-9 higher, 2% a latitude 3e-6 higher and 2% a
// longitude 9e-7 lower.
void VaryTexts(TwoDimStrArray& table, std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  for (VertexColumn& column : table) {
    if (IsImageMarker(column)) continue;
    const double roll = unit(random);
    const double lon = column[RowLon].Parse();
    if (roll < 0.03)
      column[RowLon] = TextCell(" " + column[RowLon].str());
    else if (roll < 0.06)
      column[RowLon] = TextCell::Number(lon + 1e-9);
    else if (roll < 0.08)
      column[RowLat] = TextCell::Number(column[RowLat].Parse() + 3e-6);
    else if (roll < 0.1)
      column[RowLon] = TextCell::Number(lon - 9e-7);
  }
}

}  // namespace

void UseImageGrid(Generation& gen, int columns, int rows, double west, double south, double span,
                  bool mercator) {
  RunGlobals& g = gen.globals;
  g.LonImages = columns;
  g.LatImages = rows;
  g.LonWest = west;
  g.LatSouth = south;
  g.ImageLonSpan = span;
  // With Mercator imagery, the latitude span is the Mercator distance across one image of span
  // degrees north of south, not span itself.
  g.ImageLatSpan = mercator ? MercatorOfDegrees(south + span) - MercatorOfDegrees(south) : span;
  gen.settings.cmboImageryLatitude = mercator ? ImageryMercator : ImageryLinear;
}

void GenerateFinalTable(const GeneratedTile& tile, Generation& gen) {
  UseImageGrid(gen, tile.columns, tile.rows, kWest, kSouth, tile.span, tile.mercator);
  gen.settings.cmboVersion = Version11;
  // The grid is built after UseImageGrid because it reads the globals that call has just written.
  const ImageGrid grid(gen.globals, tile.mercator);
  std::mt19937 random(tile.seed);
  const TwoDimStrArray triangles = Lattice(tile, grid, random);
  gen.tables.FinalGoodTris =
      CutToImageGrid(triangles, grid, ElevationRuleForVersion(Version11),
                     CellPreselection::BoundingBox, {});
  if (tile.varyTexts) VaryTexts(gen.tables.FinalGoodTris, random);
}

}  // namespace qlr::test
