/*
 * Fills in each cell's texture coordinates and, in the "xplane" and "batch" run modes, the normals
 * still missing from gen.tables.FinalGoodTris, going cell by cell, rows outermost. Scan keeps a
 * reference to the table and to gen, and every value is parsed again from its text. A vertex's
 * normal is the mean of the normals of the triangles touching its place, found in its own block
 * and, near a cell side, in the neighbouring blocks. The result is written to every column with
 * the same place texts, so later vertices at that place are skipped.
 */
#include "normals_by_scan.h"

#include <cmath>
#include <vector>

#include "mesh/image_grid.h"
#include "mesh/image_marker.h"
#include "mesh/triangle_normal.h"
#include "project/numbers.h"

namespace qlr::test {

namespace {

// Parses the text each time, so all arithmetic uses the written values, not any earlier double.
double ParsedRow(const VertexColumn& column, VertexRow row) { return ParseFloat(column[row].str()); }

// gen is declared first because table and mercator are initialised from it, and members are
// initialised in declaration order; mercator is read once, when the Scan is made.
struct Scan {
  Generation& gen;
  TwoDimStrArray& table = gen.tables.FinalGoodTris;
  const bool mercator = IsMercator(gen.settings);

  // c and r count from 0, markers from 1, hence c + 1 and r + 1. s and t are fractions of the
  // cell's width and height: for a cell from 0 to 1, a longitude of 0.25 gives s = 0.250000000,
  // and -0.1 is clamped to 0.
  void TextureCoordinates(int c, int r) {
    const CellEdges e = ImageCellEdges(gen.globals, mercator, c, r);
    const ColumnRange block = FindImageBlock(table, c + 1, r + 1);
    for (std::size_t i = block.begin; i < block.end; ++i) {
      double s = (ParsedRow(table[i], RowLon) - e.west) / (e.east - e.west);
      double t = (ParsedRow(table[i], RowLat) - e.south) / (e.north - e.south);
      for (double* v : {&s, &t}) {
        // A NaN fails both comparisons with 0 and 1, so it needs its own test to become 0.
        if (*v < 0 || std::isnan(*v)) *v = 0;
        if (*v > 1) *v = 1;
      }
      table[i][RowS] = TextCell(FormatNumber(s, 10, 9));
      table[i][RowT] = TextCell(FormatNumber(t, 10, 9));
    }
  }

  // Lists the cells to search along one axis: for a cell spanning 1 to 2 at index 1, v = 1.0000004
  // gives {0, 1}; near the high side the next index is added unless the cell is the last; near
  // both sides only the low one counts.
  std::vector<int> SearchIndices(double v, double low, double high, int index, int count) {
    const bool nearLow = std::fabs(v - low) < 1e-6 && index >= 1;
    const bool nearHigh = std::fabs(v - high) < 1e-6 && index + 1 <= count - 1;
    if (nearLow) return {index - 1, index};
    if (nearHigh) return {index, index + 1};
    return {index};
  }

  // Compares parsed texts within 1e-6, so slightly different writings of one place still match.
  bool NearPlace(const VertexColumn& column, double lon, double lat) {
    return std::fabs(ParsedRow(column, RowLon) - lon) < 1e-6 &&
           std::fabs(ParsedRow(column, RowLat) - lat) < 1e-6;
  }

  void AppendFive(std::string& log, const VertexColumn& column, const char* separator) {
    for (std::size_t k = 0; k < 5; ++k) log += (k ? separator : "") + column[k].str();
    log += "\n";
  }

  // Searches up to four blocks, the product of both axes' index lists. A triangle is collected
  // once for each searched block that holds it. Points are made metric around the vertex's
  // longitude, and only the x and z parts of the normals are averaged.
  std::pair<double, double> ComputeVertexNormal(std::size_t i, int c, int r) {
    const double lon = ParsedRow(table[i], RowLon), lat = ParsedRow(table[i], RowLat);
    const CellEdges e = ImageCellEdges(gen.globals, mercator, c, r);
    std::vector<VertexColumn> collected;
    for (int sc : SearchIndices(lon, e.west, e.east, c, gen.globals.LonImages)) {
      for (int sr : SearchIndices(lat, e.south, e.north, r, gen.globals.LatImages)) {
        const ColumnRange block = FindImageBlock(table, sc + 1, sr + 1);
        // k + 2 < end steps through whole triangles; columns left over after the last full
        // triangle are not read.
        for (std::size_t k = block.begin; k + 2 < block.end; k += 3) {
          if (NearPlace(table[k], lon, lat) || NearPlace(table[k + 1], lon, lat) ||
              NearPlace(table[k + 2], lon, lat)) {
            collected.insert(collected.end(), {table[k], table[k + 1], table[k + 2]});
          }
        }
      }
    }
    const std::size_t triangles = collected.size() / 3;
    double x = 0, z = 0;
    for (std::size_t t = 0; t < triangles; ++t) {
      Vector3 p[3];
      for (std::size_t k = 0; k < 3; ++k) {
        const VertexColumn& v = collected[3 * t + k];
        p[k] = LocalMetricPoint(ParsedRow(v, RowLon), ParsedRow(v, RowLat), ParsedRow(v, RowElev), lon);
      }
      const Vector3 n = TriangleNormal(p[0], p[1], p[2]);
      x += n.x;
      z += n.z;
    }
    // With no triangle touching the place the normal stays (0, 0) and nothing is divided by zero.
    if (triangles > 0) {
      x /= static_cast<double>(triangles);
      z /= static_cast<double>(triangles);
    }
    // The log lists the vertex, the triangle count, each collected vertex, then the averaged
    // normal.
    if (gen.flags.DebugOutput) {
      std::string& log = gen.NormalLog;
      log += "Vertex = ";
      AppendFive(log, table[i], "   ");
      log += "NumTris = " + FormatNumber(static_cast<double>(triangles), 1, 0) + "\n";
      for (const VertexColumn& v : collected) AppendFive(log, v, " ");
      log += "Norms =    X: " + FormatNumber(x, 10, 9) + "    Z:" + FormatNumber(z, 10, 9) + "\n";
    }
    return {x, z};
  }

  void Normals(int c, int r) {
    const ColumnRange block = FindImageBlock(table, c + 1, r + 1);
    for (std::size_t i = block.begin; i < block.end; ++i) {
      // Skipped only when both normal rows hold a value; a vertex missing either one gets both
      // recomputed.
      if (ParsedRow(table[i], RowNormalX) != NoValue && ParsedRow(table[i], RowNormalZ) != NoValue)
        continue;
      const auto [x, z] = ComputeVertexNormal(i, c, r);
      const TextCell lon = table[i][RowLon], lat = table[i][RowLat];
      // Goes through the whole table, other cells included, matching place texts exactly, so "1.0"
      // and "1.000000000" count as different places.
      for (VertexColumn& column : table) {
        if (column[RowLon].str() == lon.str() && column[RowLat].str() == lat.str()) {
          column[RowNormalX] = TextCell(FormatNumber(x, 10, 9));
          column[RowNormalZ] = TextCell(FormatNumber(z, 10, 9));
        }
      }
    }
  }
};

}  // namespace

// An empty table returns before any Scan is made. Cells run west to east within each row, south to
// north. Normals written for one cell are already in place when later cells are scanned, so later
// vertices at those places are skipped.
void SetSTCoordsAndNormalsByScan(Generation& gen) {
  if (gen.tables.FinalGoodTris.empty()) return;
  Scan scan{gen};
  const bool normals = gen.flags.RunMode == "xplane" || gen.flags.RunMode == "batch";
  for (int r = 0; r < gen.globals.LatImages; ++r) {
    for (int c = 0; c < gen.globals.LonImages; ++c) {
      scan.TextureCoordinates(c, r);
      if (normals) scan.Normals(c, r);
    }
  }
}

}  // namespace qlr::test
