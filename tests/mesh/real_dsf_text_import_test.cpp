// The import on whole tile texts exactly as X-Plane's DSFTool prints them (an X-Plane 9 terrain
// tile, and an X-Plane 11 tile with a raster and CR LF line ends): the tables it builds match
// what a plain count of the text gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "mesh/dsf_import.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(QUILLMERE_SOURCE_DIR) / "tests" / "mesh" / "data";

// A triangle as its three "lon lat" texts, sorted, so that vertex order does not matter.
using Triangle = std::array<std::string, 3>;

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// What the text holds, counted line by line without the import's walk.
struct TextCount {
  int terrainDefs = 0;
  int lastTerrainDefLine = 1;
  std::vector<Triangle> inside;    // every vertex east of the area's west edge
  std::vector<Triangle> crossing;  // vertices on both sides of it
  std::size_t lines = 0;
};

// The triangles of one primitive: a list in threes, a strip and a fan by their neighbours.
void AddTriangles(int type, const std::vector<std::vector<std::string>>& vertices, double west,
                  TextCount& count) {
  auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
    int east = 0;
    Triangle t;
    std::size_t k = 0;
    for (std::size_t v : {a, b, c}) {
      east += std::stod(vertices[v][1]) > west ? 1 : 0;
      t[k++] = vertices[v][1] + " " + vertices[v][2];
    }
    std::ranges::sort(t);
    if (east == 3) count.inside.push_back(t);
    if (east == 1 || east == 2) count.crossing.push_back(t);
  };
  const std::size_t n = vertices.size();
  if (type == 0) {
    for (std::size_t j = 0; j + 2 < n; j += 3) add(j, j + 1, j + 2);
  } else {
    for (std::size_t k = 0; k + 2 < n; ++k) type == 1 ? add(k, k + 1, k + 2) : add(0, k + 1, k + 2);
  }
}

TextCount Count(const std::string& text, bool coverWater, double west) {
  TextCount count;
  std::istringstream in(text);
  bool skipping = false;
  int primitive = -1;
  std::vector<std::vector<std::string>> vertices;
  for (std::string line; std::getline(in, line); ++count.lines) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    if (w[0] == "TERRAIN_DEF") {
      ++count.terrainDefs;
      count.lastTerrainDefLine = static_cast<int>(count.lines) + 1;
    } else if (w[0] == "BEGIN_PATCH") {
      skipping = w[4] == "2" || (w[1] == "0" && !coverWater);
    } else if (w[0] == "END_PATCH") {
      skipping = false;
    } else if (w[0] == "BEGIN_PRIMITIVE" && !skipping) {
      primitive = std::stoi(w[1]);
      vertices.clear();
    } else if (w[0] == "PATCH_VERTEX" && primitive >= 0) {
      vertices.push_back(w);
    } else if (w[0] == "END_PRIMITIVE" && primitive >= 0) {
      AddTriangles(primitive, vertices, west, count);
      primitive = -1;
    }
  }
  std::ranges::sort(count.inside);
  std::ranges::sort(count.crossing);
  return count;
}

Triangle TriangleOf(const VertexColumn& a, const VertexColumn& b, const VertexColumn& c) {
  Triangle t;
  std::size_t k = 0;
  for (const VertexColumn* v : {&a, &b, &c}) t[k++] = (*v)[RowLon].str() + " " + (*v)[RowLat].str();
  std::ranges::sort(t);
  return t;
}

struct RealTextCase {
  const char* name;
  const char* file;
  bool crlf;
  bool coverWater;
  double west;  // the area's west edge; the area reaches a degree beyond the tile elsewhere
};

class RealDSFText : public ::testing::TestWithParam<RealTextCase> {
 protected:
  test::TempDir dir;
  test::ScopedChdir cwd{dir.path()};
};

TEST_P(RealDSFText, TheImportsTablesMatchACountOfTheText) {
  const RealTextCase& c = GetParam();
  const std::string text = test::ReadFile(kData / c.file);
  ASSERT_EQ(text.find("\r\n") != std::string::npos, c.crlf) << "the fixture's line ends";
  const std::string tile = (dir / "+33-090.dsf").string();
  test::WriteFile(tile, "XPLNEDSF");
  test::WriteFile(tile + ".txt", text);  // beside the tile: read without converting it

  Generation gen;
  gen.tiles.DSFFiles = {tile};
  gen.settings.chkCoverWater = c.coverWater;
  gen.globals.AreaWest = c.west;
  gen.globals.AreaEast = -88;
  gen.globals.AreaSouth = 32;
  gen.globals.AreaNorth = 35;
  RecordingRunContext ctx;
  ReadDSFTriangles(gen, ctx);

  const TextCount expected = Count(text, c.coverWater, c.west);
  const TileTables& t = gen.tables;
  ASSERT_GT(expected.inside.size(), 100u) << "the text has the triangles the test needs";
  if (c.west > -90) {
    ASSERT_GT(expected.crossing.size(), 10u) << "the west edge crosses triangles";
  }
  EXPECT_EQ(t.DSFLines.size(), expected.lines);
  EXPECT_EQ(t.TerrainDefCount, expected.terrainDefs + 1);
  EXPECT_EQ(t.LastTerrainDefLine, expected.lastTerrainDefLine);
  // No CR is left at a line's end.
  for (std::size_t i = 0; i < t.DSFLines.size(); ++i) {
    ASSERT_TRUE(t.DSFLines[i].empty() || t.DSFLines[i].back() != '\r') << "line " << i;
  }

  ASSERT_EQ(t.PlanePoints.size() % 3, 0u);
  std::vector<Triangle> kept;
  for (std::size_t k = 0; k < t.PlanePoints.size(); k += 3) {
    kept.push_back(TriangleOf(t.PlanePoints[k], t.PlanePoints[k + 1], t.PlanePoints[k + 2]));
  }
  std::vector<Triangle> crossing;
  for (std::size_t k = 0; k < t.BadEdgeTris.size(); ++k) {
    crossing.push_back(TriangleOf(t.BadEdgeTris[k][0], t.BadEdgeTris[k][1], t.BadEdgeTris[k][2]));
  }
  std::ranges::sort(crossing);
  EXPECT_EQ(crossing, expected.crossing);
  std::vector<Triangle> all = expected.inside;
  all.insert(all.end(), expected.crossing.begin(), expected.crossing.end());
  std::ranges::sort(all);
  std::ranges::sort(kept);
  EXPECT_EQ(kept, all);
  EXPECT_EQ(t.PointIndex.size(), all.size());
  EXPECT_EQ(t.BadEdgePointIndex.size(), expected.crossing.size());
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, RealDSFText,
    ::testing::Values(RealTextCase{"XPlane9WholeTile", "real-xp9-terrain.txt", false, false, -91},
                      RealTextCase{"XPlane9CoverWater", "real-xp9-terrain.txt", false, true, -91},
                      RealTextCase{"XPlane9WestEdgeInside", "real-xp9-terrain.txt", false, false, -89.4321},
                      RealTextCase{"XPlane11CrLfWholeTile", "real-xp11-terrain-crlf.txt", true, false, -91},
                      RealTextCase{"XPlane11CrLfCoverWater", "real-xp11-terrain-crlf.txt", true, true, -91},
                      RealTextCase{"XPlane11CrLfWestEdgeInside", "real-xp11-terrain-crlf.txt", true, false,
                                   -89.4321}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
