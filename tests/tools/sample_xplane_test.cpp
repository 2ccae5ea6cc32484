// The sample installation generator: tiles that cover their square exactly once, with the parts a
// real tile has, where each X-Plane version keeps them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/tool_process.h"
#include "project/dsf_path.h"
#include "sample_xplane/sample_installation.h"
#include "sample_xplane/tile_mesh.h"
#include "sample_xplane/tile_text.h"
#include "support/test_files.h"
#include "tools/run_program.h"
#include "tools/tile_cover.h"
#include "tools/tile_triangles.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using dsf::Fixed;
using dsf::kUnit;
using test::ReadFile;
using test::RunProgram;
using test::TempDir;
using test::TextTriangle;
using test::TextVertex;
using test::ToolPath;

// Builds a seeded mesh for the tile whose south-west corner is (west, south) and renders it as
// DSFTool text naming its raster "tile.raw"; the defaults pick the tile at -90, 33.
std::string SmallTileText(int version, std::int64_t triangles, std::uint64_t seed, int west = -90, int south = 33,
                          bool terrainOnly = false) {
  sample::TileMesh mesh = sample::MakeTileMesh(west, south, triangles, seed);
  sample::TileTextOptions options;
  options.version = version;
  options.rasterFile = "tile.raw";
  options.terrainOnly = terrainOnly;
  return sample::TerrainTileText(mesh, options);
}

// Whether the interiors of two triangles (both clockwise) meet: no edge of either separates
// them. Coordinates relative to the tile corner keep the products in range.
bool InteriorsOverlap(const TextTriangle& a, const TextTriangle& b) {
  // Separating-edge test: an edge separates when all three vertices of the other triangle lie on
  // or outside its line.
  auto separatedBy = [](const TextTriangle& edges, const TextTriangle& other) {
    for (int e = 0; e < 3; ++e) {
      const TextVertex& p = edges[e];
      const TextVertex& q = edges[(e + 1) % 3];
      bool allOutside = true;
      for (const TextVertex& r : other) {
        // Clockwise: the inside lies to the right of every edge (cross < 0).
        const std::int64_t cross = (q.lon - p.lon) * (r.lat - p.lat) - (q.lat - p.lat) * (r.lon - p.lon);
        // Zero counts as outside, so triangles that only share an edge or a vertex do not overlap:
        // along a shared edge the two shared vertices give 0 and the third lies outside.
        allOutside = allOutside && cross >= 0;
      }
      if (allOutside) return true;
    }
    return false;
  };
  // Overlap needs both directions to find no separating edge.
  return !separatedBy(a, b) && !separatedBy(b, a);
}

// Taken by value; returns the copy shifted so the tile's south-west corner is the origin.
TextTriangle Relative(TextTriangle t, Fixed west, Fixed south) {
  for (TextVertex& v : t) {
    v.lon -= west;
    v.lat -= south;
  }
  return t;
}

// One generated tile: X-Plane version, requested triangle count, seed, and the tile's south-west
// corner in degrees.
struct CoverCase {
  int version;
  std::int64_t triangles;
  std::uint64_t seed;
  int west, south;
};

class GeneratedTileCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(GeneratedTileCover, TrianglesCoverTheTileExactlyOnce) {
  const CoverCase& c = GetParam();
  const std::string text = SmallTileText(c.version, c.triangles, c.seed, c.west, c.south);
  // Tile corner in fixed units, used to make vertices relative.
  const Fixed west = Fixed{c.west} * kUnit;
  const Fixed south = Fixed{c.south} * kUnit;
  std::vector<TextTriangle> triangles = test::PatchTriangles(text, 1);
  // The generator may make more triangles than asked, never fewer.
  ASSERT_GE(static_cast<std::int64_t>(triangles.size()), c.triangles);

  for (const std::string& problem : test::TileCoverProblems(triangles, c.west, c.south)) {
    ADD_FAILURE() << problem;
  }

  // The pairwise check costs about n² / 2 tests, so only tiles of up to 400 triangles get it; the
  // 20000-triangle case relies on TileCoverProblems alone.
  if (triangles.size() <= 400) {
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      for (std::size_t j = i + 1; j < triangles.size(); ++j) {
        ASSERT_FALSE(InteriorsOverlap(Relative(triangles[i], west, south), Relative(triangles[j], west, south)))
            << "triangles " << i << " and " << j << " overlap";
      }
    }
  }
}

// Cases span both hemispheres, a tile at -1, -1 touching the equator and prime meridian, and the
// tile at 179, 89 in the world's north-east corner; names read like "XPlane11_60Triangles_Seed1".
INSTANTIATE_TEST_SUITE_P(Cases, GeneratedTileCover,
                         ::testing::Values(CoverCase{11, 60, 1, -90, 33}, CoverCase{8, 40, 2, 12, 47},
                                           CoverCase{10, 300, 3, -1, -1}, CoverCase{9, 20000, 4, 179, 89}),
                         [](const auto& info) {
                           return "XPlane" + std::to_string(info.param.version) + "_" +
                                  std::to_string(info.param.triangles) + "Triangles_Seed" +
                                  std::to_string(info.param.seed);
                         });

// The cover check itself sees a gap, an overlap and a triangle turned the wrong way.
TEST(TileCover, SeesAGapAnOverlapAndAWrongTurn) {
  const std::vector<TextTriangle> whole = test::PatchTriangles(SmallTileText(11, 60, 1), 1);
  ASSERT_TRUE(test::TileCoverProblems(whole, -90, 33).empty());

  // Three damaged copies of a good cover: the first triangle dropped, the first triangle added
  // twice, and the first triangle with two vertices swapped, which reverses its winding.
  std::vector<TextTriangle> gap(whole.begin() + 1, whole.end());
  std::vector<TextTriangle> overlap = whole;
  overlap.push_back(whole.front());
  std::vector<TextTriangle> turned = whole;
  std::swap(turned.front()[1], turned.front()[2]);
  for (const auto* triangles : {&gap, &overlap, &turned}) {
    EXPECT_FALSE(test::TileCoverProblems(*triangles, -90, 33).empty());
  }
}

// A hole and an overlap of the same size cancel in the area sum; the sample points see both.
TEST(TileCover, SamplePointsSeeAHoleAndAnOverlapThatCancelInTheSum) {
  const Fixed w = -90 * kUnit, s = 33 * kUnit;
  auto at = [](Fixed lon, Fixed lat) { return TextVertex{lon, lat, 0, 0, 0}; };
  // The two halves of the unit tile, split along the diagonal from the south-west to the
  // north-east corner, together cover it once.
  const TextTriangle upper = {at(w, s), at(w, s + kUnit), at(w + kUnit, s + kUnit)};
  const TextTriangle lower = {at(w, s), at(w + kUnit, s + kUnit), at(w + kUnit, s)};
  EXPECT_TRUE(test::SampleCoverProblems({upper, lower}, -90, 33).empty());

  // Two upper halves have the tile's total area but leave the lower half bare and the upper one
  // covered twice.
  const std::vector<std::string> problems = test::SampleCoverProblems({upper, upper}, -90, 33);
  auto mentions = [&problems](const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&text](const std::string& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("covered 0 times"));
  EXPECT_TRUE(mentions("covered 2 times"));
  EXPECT_TRUE(mentions("of 40000 sample points are not covered exactly once"));
}

TEST(GeneratedTile, HasThePartsOfARealTile) {
  const std::string text = SmallTileText(11, 3000, 5);
  for (const char* line : {"\nBEGIN_PRIMITIVE 0\n", "\nBEGIN_PRIMITIVE 1\n", "\nBEGIN_PRIMITIVE 2\n",
                           "\nBEGIN_PATCH 0 0.000000 -1.000000 1 5\n", "\nBEGIN_PATCH 5 0.000000 -1.000000 2 5\n",
                           "\nTERRAIN_DEF terrain_Water\n", "\nRASTER_DEF elevation\n",
                           "\nRASTER_DATA version=1 bpp=2 flags=5 width=256 height=256 scale=1.000000 offset=0.000000 tile.raw\n",
                           "\nHEIGHTS 1.00000 -32768.0  # max encodeable 32767.00000\n", " -32768.000000000 "}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // rfind from position 0 matches only at the start, so this checks the header the text begins
  // with.
  EXPECT_EQ(text.rfind("I\n800 written by DSFTool 2.4.0-b1\nDSF2TEXT\n\n# file: ", 0), 0u);
  // "# Result code: 0\n" is 17 characters, so this compares the text's very end.
  EXPECT_EQ(text.substr(text.size() - 17), "# Result code: 0\n");

  // A road segment inside a patch, and a patch of seven values per vertex.
  const std::size_t segment = text.find("\nBEGIN_SEGMENT ");
  ASSERT_NE(segment, std::string::npos);
  // The segment is inside a patch when the last BEGIN_PATCH before it comes after the last
  // END_PATCH before it; with no END_PATCH at all, rfind gives npos and npos + 1 wraps to 0.
  EXPECT_LT(text.rfind("\nBEGIN_PATCH", segment), segment);
  EXPECT_GT(text.rfind("\nBEGIN_PATCH", segment), text.rfind("\nEND_PATCH", segment) + 1);
  // A patch header ending in " 1 7" marks a patch with seven values per vertex; its first vertex
  // line is checked.
  const std::size_t textured = text.find(" 1 7\n");
  ASSERT_NE(textured, std::string::npos);
  const std::size_t vertex = text.find("PATCH_VERTEX", textured);
  const std::string line = text.substr(vertex, text.find('\n', vertex) - vertex);
  // "PATCH_VERTEX" followed by seven values has seven spaces.
  EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 7) << line;

  // X-Plane 8 text has no raster and a HEIGHTS line with a zero offset.
  const std::string older = SmallTileText(8, 3000, 5);
  EXPECT_EQ(older.find("-32768"), std::string::npos);
  EXPECT_EQ(older.find("RASTER"), std::string::npos);
  EXPECT_NE(older.find("\nHEIGHTS 1.00000 0.0  # max encodeable 65535.00000\n"), std::string::npos);
}

// A tile with terrain definitions only, as DSFTool prints it: its first patch follows the last
// TERRAIN_DEF line at once, and its patches still cover the tile exactly once.
TEST(GeneratedTile, TerrainOnlyTileHasItsFirstPatchRightAfterTheTerrainDefinitions) {
  for (int version : {9, 11}) {
    SCOPED_TRACE("X-Plane " + std::to_string(version));
    // The last argument asks for terrain definitions only.
    const std::string text = SmallTileText(version, 3000, 5, -90, 33, true);
    for (const char* part : {"NETWORK_DEF", "POLYGON_DEF", "RASTER_", "BEGIN_SEGMENT", "BEGIN_POLYGON", "-32768"}) {
      EXPECT_EQ(text.find(part), std::string::npos) << part;
    }
    const std::size_t lastDef = text.rfind("\nTERRAIN_DEF ");
    ASSERT_NE(lastDef, std::string::npos);
    // find from lastDef + 1 reaches the end of that TERRAIN_DEF line; the next 13 characters must
    // be a newline, "BEGIN_PATCH" and a space.
    EXPECT_EQ(text.substr(text.find('\n', lastDef + 1), 13), "\nBEGIN_PATCH ");
    EXPECT_NE(text.find("\nHEIGHTS 1.00000 0.0  # max encodeable 65535.00000\n"), std::string::npos);
    for (const std::string& problem : test::TileCoverProblems(test::PatchTriangles(text, 1), -90, 33)) {
      ADD_FAILURE() << problem;
    }
  }
}

// The raster and the X-Plane 8 elevations describe the same ground: rows run from the south.
TEST(GeneratedTile, RasterMatchesTheElevationsOfItsVertices) {
  sample::TileMesh mesh = sample::MakeTileMesh(-90, 33, 2000, 6);
  const std::string raster = sample::ElevationRaster(mesh.shape, 1201);
  // A 1201 by 1201 raster of two-byte samples: 1201 * 1201 * 2 = 2884802 bytes; 256 gives 256 *
  // 256 * 2 = 131072.
  ASSERT_EQ(raster.size(), 2884802u);
  EXPECT_EQ(sample::ElevationRaster(mesh.shape, 256).size(), 131072u);
  const std::string text = sample::TerrainTileText(mesh, sample::TileTextOptions{8, 256, "", "", false});
  int checked = 0;
  for (const TextTriangle& t : test::PatchTriangles(text, 1)) {
    const TextVertex& v = t[0];
    // u and w are the vertex's fractions of the tile east and north, from 0 to 1.
    const double u = static_cast<double>(v.lon + 90 * kUnit) / kUnit;
    const double w = static_cast<double>(v.lat - 33 * kUnit) / kUnit;
    // Row counted from the south, column from the west, two bytes per sample; only each triangle's
    // first vertex is checked.
    const std::size_t at = 2 * (static_cast<std::size_t>(std::lround(w * 1201)) * 1201 +
                                static_cast<std::size_t>(std::lround(u * 1201)));
    // A vertex on the north edge rounds to row 1201, one past the raster: u = 0, w = 1 gives at =
    // 2884802, the size, so it is skipped.
    if (at + 1 >= raster.size()) continue;
    // Samples are little-endian signed 16-bit values: low byte first.
    const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(raster[at]) |
                                                  static_cast<unsigned char>(raster[at + 1]) << 8);
    // The raster sample must lie within 3 of the vertex's elevation.
    EXPECT_NEAR(sample, static_cast<double>(v.elevation) / kUnit, 3.0);
    ++checked;
  }
  // Guards against the loop skipping nearly every vertex and passing vacuously.
  EXPECT_GT(checked, 1000);
}

// Vertex normals lean the way the triangles they belong to slope.
TEST(GeneratedTile, NormalsMatchTheSlopes) {
  const std::string text = SmallTileText(8, 20000, 7, 12, 47);
  double largest = 0;
  for (const TextTriangle& t : test::PatchTriangles(text, 1)) {
    // Plane through the three vertices in metres: x east, y up, z south.
    const double metresEast = 111320.0 * std::cos(47.5 * std::numbers::pi / 180.0);
    const double metresNorth = 110574.0;
    double p[3][3];
    for (int k = 0; k < 3; ++k) {
      p[k][0] = static_cast<double>(t[k].lon - t[0].lon) / kUnit * metresEast;
      p[k][1] = static_cast<double>(t[k].elevation) / kUnit;
      // Negated because z grows southward while latitude grows northward.
      p[k][2] = -static_cast<double>(t[k].lat - t[0].lat) / kUnit * metresNorth;
    }
    const double a[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const double b[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    // Cross product of two edges gives the face normal; it is flipped when it points down so that
    // y is up.
    double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    if (n[1] < 0) {
      for (double& c : n) c = -c;
    }
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    double meanX = 0, meanZ = 0;
    for (const TextVertex& v : t) {
      // Mean of the three vertex normals' x and z components, in units of kUnit.
      meanX += static_cast<double>(v.normalX) / kUnit / 3;
      meanZ += static_cast<double>(v.normalZ) / kUnit / 3;
    }
    // Each component must be within 0.01 of the unit face normal's.
    EXPECT_NEAR(meanX, n[0] / length, 0.01);
    EXPECT_NEAR(meanZ, n[2] / length, 0.01);
    largest = std::max({largest, std::fabs(meanX), std::fabs(meanZ)});
  }
  // Keeps a flat tile, whose normals are all vertical, from passing trivially.
  EXPECT_GT(largest, 0.005) << "the ground is not flat";
}

TEST(GeneratedTile, SameOptionsGiveTheSameTile) {
  EXPECT_EQ(SmallTileText(11, 500, 9), SmallTileText(11, 500, 9));
  // The seed alone must change the text.
  EXPECT_NE(SmallTileText(11, 500, 9), SmallTileText(11, 500, 10));
}

// One generator run: extra arguments, the .dsf files expected relative to the installation, and
// whether non-overlay tiles are packed.
struct Layout {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> files;  // relative to the installation folder
  bool packed;
};

class SampleInstallationLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(SampleInstallationLayout, TilesLandWhereXPlaneKeepsThem) {
  TempDir dir;
  const fs::path root = dir / "X Plane";
  // West -90 to east -88 gives tiles -90 and -89: east is one past the last tile.
  std::vector<std::string> args = {"--output", root.string(), "--triangles", "50", "--west", "-90", "--east", "-88"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  test::ProgramResult result = RunProgram(ToolPath("make-sample-xplane"), args);
  ASSERT_EQ(result.status, 0) << result.output;
  EXPECT_TRUE(fs::is_directory(root / "Custom Scenery"));
  std::size_t dsfCount = 0;
  // Counts .dsf files anywhere under root, so an extra tile fails the count.
  for (const auto& entry : fs::recursive_directory_iterator(root)) dsfCount += entry.path().extension() == ".dsf";
  EXPECT_EQ(dsfCount, GetParam().files.size());
  for (const std::string& file : GetParam().files) {
    ASSERT_TRUE(fs::is_regular_file(root / file)) << file;
    const bool overlay = file.find("overlays") != std::string::npos;
    // A packed tile is one that does not start with "XPLNEDSF"; overlay tiles must start with it
    // even in a packed layout.
    EXPECT_EQ(ReadFile(root / file).substr(0, 8) != "XPLNEDSF", GetParam().packed && !overlay) << file;
  }
}

// Tiles are kept in ten-degree folders: tile +33-090 in +30-090, and, below the equator, tile
// -01-090 in -10-090.
const std::string kXp11 = "Global Scenery/X-Plane 11 Global Scenery/Earth nav data/+30-090/";
const std::string kXp10 = "Global Scenery/X-Plane 10 Global Scenery/Earth nav data/+30-090/";

INSTANTIATE_TEST_SUITE_P(
    Cases, SampleInstallationLayout,
    ::testing::Values(
        Layout{"XPlane11", {}, {kXp11 + "+33-090.dsf", kXp11 + "+33-089.dsf"}, true},
        Layout{"XPlane11Plain", {"--plain"}, {kXp11 + "+33-090.dsf", kXp11 + "+33-089.dsf"}, false},
        Layout{"XPlane10", {"--version", "10"}, {kXp10 + "+33-090.dsf", kXp10 + "+33-089.dsf"}, true},
        Layout{"XPlane10ExtraIslands", {"--version", "10", "--package", "Extra Islands"},
               {"Global Scenery/Extra Islands/Earth nav data/+30-090/+33-090.dsf",
                "Global Scenery/Extra Islands/Earth nav data/+30-090/+33-089.dsf"}, true},
        Layout{"XPlane10BugFixes", {"--version", "10", "--package", "Bug Fixes", "--south", "-1", "--north", "0"},
               {"Global Scenery/Bug Fixes/Earth nav data/-10-090/-01-090.dsf",
                "Global Scenery/Bug Fixes/Earth nav data/-10-090/-01-089.dsf"}, true},
        Layout{"XPlane10Recuts", {"--version", "10", "--package", "Recuts 1030"},
               {"Global Scenery/Recuts 1030/Earth nav data/+30-090/+33-090.dsf",
                "Global Scenery/Recuts 1030/Earth nav data/+30-090/+33-089.dsf"}, true},
        Layout{"XPlane9", {"--version", "9"},
               {"Global Scenery/-global terrain-/Earth nav data/+30-090/+33-090.dsf",
                "Global Scenery/-global terrain-/Earth nav data/+30-090/+33-089.dsf",
                "Global Scenery/-global overlays-/Earth nav data/+30-090/+33-090.dsf",
                "Global Scenery/-global overlays-/Earth nav data/+30-090/+33-089.dsf"}, false},
        Layout{"XPlane8", {"--version", "8"},
               {"Resources/default scenery/DSF 820 Earth/Earth nav data/+30-090/+33-090.dsf",
                "Resources/default scenery/DSF 820 Earth/Earth nav data/+30-090/+33-089.dsf"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LookupCase {
  const char* name;
  int version;
  const char* package;
};

class SampleInstallationLookup : public ::testing::TestWithParam<LookupCase> {};

// The program's own tile lookup finds every generated tile (and X-Plane 9's overlay tiles).
TEST_P(SampleInstallationLookup, TheProgramFindsEveryTile) {
  TempDir dir;
  sample::SampleOptions options;
  options.version = GetParam().version;
  options.package = GetParam().package;
  options.output = (dir / "X Plane").string();
  options.west = -1;
  options.east = 1;
  options.south = -1;
  options.north = 0;
  options.triangles = 20;
  ToolProcess tools;
  const sample::SampleSummary summary = sample::WriteSampleInstallation(options, tools);

  Settings settings;
  // Maps X-Plane version to the setting's index: 8 gives 0, 11 gives 3.
  settings.cmboVersion = options.version - 8;
  ToolPaths paths;
  paths.XPlanePath = options.output;
  std::vector<std::string> found;
  // West -1 to east 1 at latitude -1 gives tiles at longitudes -1 and 0, crossing the prime
  // meridian.
  for (int lon = options.west; lon < options.east; ++lon) {
    const std::string tile = DSFPath(settings, paths, lon, -1, DSFPathKind::Path) + ".dsf";
    EXPECT_TRUE(fs::is_regular_file(tile)) << tile;
    found.push_back(tile);
    // For X-Plane 9 each terrain tile is followed by its overlay tile, and found must match
    // summary.files in that order.
    if (options.version == 9) found.push_back(DSFPath(settings, paths, lon, -1, DSFPathKind::Overlay) + ".dsf");
  }
  EXPECT_EQ(found, summary.files);
}

INSTANTIATE_TEST_SUITE_P(Cases, SampleInstallationLookup,
                         ::testing::Values(LookupCase{"XPlane8", 8, ""}, LookupCase{"XPlane9", 9, ""},
                                           LookupCase{"XPlane10", 10, ""}, LookupCase{"XPlane10BugFixes", 10, "Bug Fixes"},
                                           LookupCase{"XPlane10ExtraIslands", 10, "Extra Islands"},
                                           LookupCase{"XPlane10Recuts", 10, "Recuts 1030"},
                                           LookupCase{"XPlane11", 11, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SampleInstallation, KeepsCrLfTextsBesideTheTilesOnRequest) {
  TempDir dir;
  test::ProgramResult result = RunProgram(
      ToolPath("make-sample-xplane"),
      {"--output", dir.str(), "--triangles", "200", "--plain", "--text", "--crlf", "--raster", "1201", "--east", "-89"});
  ASSERT_EQ(result.status, 0) << result.output;
  const fs::path tile = dir / (kXp11 + "+33-090.dsf");
  const std::string text = ReadFile(tile.string() + ".txt");
  std::size_t crlf = 0;
  // Each match advances past its two characters; the next check requires every newline to belong
  // to a "\r\n".
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++crlf;
  EXPECT_GT(crlf, 100u);
  EXPECT_EQ(crlf, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  // The raster beside the text holds 1201 * 1201 samples of two bytes.
  EXPECT_EQ(fs::file_size(tile.string() + ".txt.elevation.raw"), 2884802u);
  // The kept text names its raster by full path, and DSFTool turns it back into the same tile.
  EXPECT_NE(text.find("height=1201 scale=1.000000 offset=0.000000 " + tile.string() + ".txt.elevation.raw\r\n"),
            std::string::npos);
  test::ProgramResult made =
      RunProgram(ToolPath("dsftool"), {"--text2dsf", tile.string() + ".txt", (dir / "again.dsf").string()});
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_EQ(ReadFile(dir / "again.dsf"), ReadFile(tile));
}

TEST(SampleInstallation, HelpListsEveryOptionAndBadOptionsFail) {
  test::ProgramResult help = RunProgram(ToolPath("make-sample-xplane"), {"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--output", "--version", "--west", "--south", "--east", "--north", "--triangles",
                             "--seed", "--raster", "--packed", "--plain", "--package", "--text", "--crlf",
                             "--terrain-only", "--7zip"}) {
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  }
  TempDir dir;
  // Each bad argument list must exit with 1 and a message prefixed with the program's name;
  // args.back() labels the failing case.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--output", dir.str(), "--version", "12"},
           {"--output", dir.str(), "--west", "-88", "--east", "-88"},
           {"--output", dir.str(), "--package", "Extra Islands"},
           {"--output", dir.str(), "--raster", "512"},
           {"--output", dir.str(), "--triangles", "many"},
           {"--triangles", "100"},
           {"--output", dir.str(), "--colour", "blue"}}) {
    test::ProgramResult result = RunProgram(ToolPath("make-sample-xplane"), args);
    EXPECT_EQ(result.status, 1) << args.back();
    EXPECT_NE(result.output.find("make-sample-xplane: "), std::string::npos);
  }
  // Failed runs leave the output folder empty.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace qlr
