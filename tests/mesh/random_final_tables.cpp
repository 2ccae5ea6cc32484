#include "random_final_tables.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "mesh/image_marker.h"
#include "project/numbers.h"

namespace qlr::test {

namespace {

// A few ways to write one value; all of them read back as the same number.
std::vector<std::string> Forms(double value) {
  const std::string full = FormatNumber(value, 10, 9);
  std::string shortest = full;
  while (shortest.back() == '0') shortest.pop_back();
  if (shortest.back() == '.') shortest.pop_back();
  const std::string plus = shortest.front() == '-' ? shortest : "+" + shortest;
  return {full, full, shortest, plus, shortest + "e0", " " + full + "\t"};
}

class Generator {
 public:
  explicit Generator(std::uint32_t seed) : rng_(seed) {}

  RandomFinalTables Make() {
    RandomFinalTables out;
    out.columns = Int(1, 4);
    out.rows = Int(1, 4);
    MakePlaces();
    out.newGoodTris = NewGoodTris(out.columns, out.rows);
    out.goodEdgeTris = GoodEdgeTris();
    return out;
  }

 private:
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(Int(0, static_cast<int>(from.size()) - 1))];
  }

  // Places as lists of text forms of longitude and latitude. Few places for many vertices, so
  // most places hold several.
  void MakePlaces() {
    places_.clear();
    const int count = Int(2, 24);
    for (int i = 0; i < count; ++i) {
      const double lon = 10 + 0.125 * Int(0, 6), lat = -2 + 0.25 * Int(0, 6);
      places_.push_back({Forms(lon), Forms(lat)});
      // Its neighbour a ninth decimal away is another place.
      if (Chance(0.2)) places_.push_back({Forms(lon + 1e-9), Forms(lat)});
    }
    places_.push_back(
        {{"-0.000000000", "0", "-0", "abc", "nan"}, {"0.000000000", "-0.0", "x", "inf"}});
    if (Chance(0.3)) places_.push_back({{"-9999"}, {"-9999.000000000"}});
  }

  std::string Elevation() {
    static const std::vector<std::vector<std::string>> kElevations = {
        Forms(NoValue),
        Forms(100),
        Forms(101),
        Forms(10),
        Forms(20),
        Forms(0),
        Forms(-32768),
        Forms(1234.000000001),
        {"1e2", "abc", "-0", "-9999.0", "Nan", "1e400"}};
    return Pick(Pick(kElevations));
  }

  VertexColumn VertexAt(const std::pair<std::vector<std::string>, std::vector<std::string>>& at) {
    static const std::vector<std::string> kOther = {"-9999.000000000", "0.250000000", "0.000000000",
                                                    ""};
    VertexColumn column;
    column[RowLon] = TextCell(Pick(at.first));
    column[RowLat] = TextCell(Pick(at.second));
    column[RowElev] = TextCell(Elevation());
    for (std::size_t r = RowNormalX; r < PatchVertexValues; ++r) column[r] = TextCell(Pick(kOther));
    return column;
  }
  VertexColumn Vertex() { return VertexAt(Pick(places_)); }

  void AddTriangles(TwoDimStrArray& table, int most) {
    const int vertices = 3 * Int(0, most);
    for (int i = 0; i < vertices; ++i) table.push_back(Vertex());
  }

  // A marker whose texts are not exactly those of the cell: it only ends the block before it.
  static VertexColumn ForeignMarker(int column, int row) {
    VertexColumn marker = ImageMarker(column, row);
    marker[1] = TextCell("0" + marker[1].str());
    return marker;
  }

  TwoDimStrArray NewGoodTris(int columns, int rows) {
    std::vector<std::pair<int, int>> cells;
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= columns; ++c) cells.emplace_back(c, r);
    }
    if (Chance(0.2)) std::shuffle(cells.begin(), cells.end(), rng_);
    TwoDimStrArray table;
    if (Chance(0.1)) AddTriangles(table, 2);
    for (const auto& [c, r] : cells) {
      if (Chance(0.1)) continue;  // no marker for this cell
      table.push_back(Chance(0.05) ? ForeignMarker(c, r) : ImageMarker(c, r));
      AddTriangles(table, 8);
    }
    if (Chance(0.2)) {  // a cell beyond the grid
      table.push_back(ImageMarker(columns + 1, Int(0, rows)));
      AddTriangles(table, 3);
    }
    if (Chance(0.2)) {  // a second marker of a cell: only the first one counts
      table.push_back(ImageMarker(Int(1, columns), Int(1, rows)));
      AddTriangles(table, 3);
    }
    return table;
  }

  EdgePartTable GoodEdgeTris() {
    VertexColumn free;
    for (TextCell& cell : free) cell = TextCell("-9999");
    EdgePartTable table(static_cast<std::size_t>(Int(0, 8)));
    for (EdgePartColumns& entry : table) {
      // Up to seven triangles: an entry grows beyond its twelve slots for more than four.
      const std::size_t used = 3 * static_cast<std::size_t>(Int(1, 7));
      entry.resize(std::max(EdgePartSlots, used));
      for (std::size_t slot = 0; slot < entry.size(); ++slot) {
        if (slot >= used)
          entry[slot] = free;
        else if (Chance(0.7))
          entry[slot] = Vertex();
        else  // where no vertex of the cells is
          entry[slot] = VertexAt({Forms(20 + 0.5 * Int(0, 9)), Forms(Int(0, 3))});
      }
    }
    return table;
  }

  std::mt19937 rng_;
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> places_;
};

}  // namespace

RandomFinalTables MakeRandomFinalTables(std::uint32_t seed) { return Generator(seed).Make(); }

}  // namespace qlr::test
