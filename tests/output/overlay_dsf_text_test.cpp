// The text of a draped-polygon overlay DSF: the header, the definitions of every image, and one
// polygon per image that reaches into the tile, clipped at the tile's border.

#include "output/overlay_dsf_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/geo.h"
#include "output/output_fixtures.h"

namespace qlr {
namespace {

using Lines = std::vector<std::string>;

const char* const kTextPath = "/x/Custom Scenery/Test/Earth nav data/+30-090/+33-089.newdsf.txt";

// A grid of images and the tiles whose south-western corners are given.
void UseGrid(Generation& gen, int columns, int rows, double west, double lonSpan, double south,
             double latSpan, bool mercator, const std::vector<std::pair<int, int>>& tiles) {
  gen.settings.cmboImageryLatitude = mercator ? ImageryMercator : ImageryLinear;
  RunGlobals& g = gen.globals;
  g.LonImages = columns;
  g.LatImages = rows;
  g.LonWest = west;
  g.LatSouth = south;
  g.ImageLonSpan = lonSpan;
  // For Mercator imagery the span is a Mercator height: that of the given latitudes.
  g.ImageLatSpan = mercator ? MercatorOfDegrees(south + latSpan) - MercatorOfDegrees(south) : latSpan;
  for (auto [lon, lat] : tiles) test::AddTile(gen, lon, lat);
  for (int k = 0; k < columns * rows; ++k) {
    gen.DefLines.push_back("POLYGON_DEF polygons/Test_" + std::to_string(k % columns + 1) +
                               "_" + std::to_string(k / columns + 1) + ".pol");
  }
}

Lines Header(const char* west, const char* east, const char* north, const char* south) {
  return {"I",
          "800",
          "DSF2TEXT",
          "",
          std::string("#") + kTextPath,
          "",
          "PROPERTY sim/overlay 1",
          std::string("PROPERTY sim/west ") + west,
          std::string("PROPERTY sim/east ") + east,
          std::string("PROPERTY sim/north ") + north,
          std::string("PROPERTY sim/south ") + south,
          "PROPERTY sim/planet earth",
          "PROPERTY sim/creation_agent Quillmere",
          "PROPERTY laminar/internal_revision 0"};
}

Lines Polygon(int index, const Lines& points) {
  Lines lines{"BEGIN_POLYGON " + std::to_string(index) + " 65535 4", "BEGIN_WINDING"};
  for (const std::string& point : points) lines.push_back("POLYGON_POINT " + point);
  lines.insert(lines.end(), {"END_WINDING", "END_POLYGON", ""});
  return lines;
}

Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(OverlayDSFText, TileThatNoImageReachesHasDefinitionsButNoPolygon) {
  Generation gen;
  UseGrid(gen, 2, 1, -89.75, 0.25, 33.25, 0.25, false, {{-89, 33}});
  EXPECT_EQ(OverlayDSFText(gen, kTextPath),
            Joined({Header("-89", "-88", "34", "33"),
                    {"POLYGON_DEF polygons/Test_1_1.pol", "POLYGON_DEF polygons/Test_2_1.pol", "",
                     "# Result code: 0"}}));
}

TEST(OverlayDSFText, ImagesStraddlingATileBorderMeetWithMatchingTextureValues) {
  // Three images of half a degree from 89.75 W: the middle one crosses 89 W.
  Generation gen;
  UseGrid(gen, 3, 1, -89.75, 0.5, 33.25, 0.25, false, {{-90, 33}, {-89, 33}});
  const Lines defs{"POLYGON_DEF polygons/Test_1_1.pol", "POLYGON_DEF polygons/Test_2_1.pol",
                   "POLYGON_DEF polygons/Test_3_1.pol", ""};
  EXPECT_EQ(OverlayDSFText(gen, kTextPath),
            Joined({Header("-90", "-89", "34", "33"), defs,
                    Polygon(0, {"-89.750000000 33.250000000 0.000000000 0.000000000",
                                "-89.250000000 33.250000000 1.000000000 0.000000000",
                                "-89.250000000 33.500000000 1.000000000 1.000000000",
                                "-89.750000000 33.500000000 0.000000000 1.000000000"}),
                    Polygon(1, {"-89.250000000 33.250000000 0.000000000 0.000000000",
                                "-89.000000000 33.250000000 0.500000000 0.000000000",
                                "-89.000000000 33.500000000 0.500000000 1.000000000",
                                "-89.250000000 33.500000000 0.000000000 1.000000000"}),
                    {"# Result code: 0"}}));

  gen.DSFIndex = 1;
  EXPECT_EQ(OverlayDSFText(gen, kTextPath),
            Joined({Header("-89", "-88", "34", "33"), defs,
                    Polygon(1, {"-89.000000000 33.250000000 0.500000000 0.000000000",
                                "-88.750000000 33.250000000 1.000000000 0.000000000",
                                "-88.750000000 33.500000000 1.000000000 1.000000000",
                                "-89.000000000 33.500000000 0.500000000 1.000000000"}),
                    Polygon(2, {"-88.750000000 33.250000000 0.000000000 0.000000000",
                                "-88.250000000 33.250000000 1.000000000 0.000000000",
                                "-88.250000000 33.500000000 1.000000000 1.000000000",
                                "-88.750000000 33.500000000 0.000000000 1.000000000"}),
                    {"# Result code: 0"}}));
}

// One image against the tile from 89 W to 88 W and 33 N to 34 N.
struct ClipCase {
  const char* name;
  double west, lonSpan, south, latSpan;
  bool mercator;
  Lines points;  // empty: the image is not written into the tile
};

const ClipCase kClipCases[] = {
    {"WhollyInside", -88.75, 0.25, 33.25, 0.25, false,
     {"-88.750000000 33.250000000 0.000000000 0.000000000",
      "-88.500000000 33.250000000 1.000000000 0.000000000",
      "-88.500000000 33.500000000 1.000000000 1.000000000",
      "-88.750000000 33.500000000 0.000000000 1.000000000"}},
    {"BeyondTheEastEdge", -88.375, 0.5, 33.25, 0.25, false,
     {"-88.375000000 33.250000000 0.000000000 0.000000000",
      "-88.000000000 33.250000000 0.750000000 0.000000000",
      "-88.000000000 33.500000000 0.750000000 1.000000000",
      "-88.375000000 33.500000000 0.000000000 1.000000000"}},
    {"BeyondTheWestEdge", -89.125, 0.5, 33.25, 0.25, false,
     {"-89.000000000 33.250000000 0.250000000 0.000000000",
      "-88.625000000 33.250000000 1.000000000 0.000000000",
      "-88.625000000 33.500000000 1.000000000 1.000000000",
      "-89.000000000 33.500000000 0.250000000 1.000000000"}},
    {"BeyondTheSouthEdge", -88.75, 0.25, 32.875, 0.5, false,
     {"-88.750000000 33.000000000 0.000000000 0.250000000",
      "-88.500000000 33.000000000 1.000000000 0.250000000",
      "-88.500000000 33.375000000 1.000000000 1.000000000",
      "-88.750000000 33.375000000 0.000000000 1.000000000"}},
    {"BeyondTheNorthEdge", -88.75, 0.25, 33.75, 0.5, false,
     {"-88.750000000 33.750000000 0.000000000 0.000000000",
      "-88.500000000 33.750000000 1.000000000 0.000000000",
      "-88.500000000 34.000000000 1.000000000 0.500000000",
      "-88.750000000 34.000000000 0.000000000 0.500000000"}},
    {"BeyondTheSouthWestCorner", -89.25, 0.5, 32.5, 1.0, false,
     {"-89.000000000 33.000000000 0.500000000 0.500000000",
      "-88.750000000 33.000000000 1.000000000 0.500000000",
      "-88.750000000 33.500000000 1.000000000 1.000000000",
      "-89.000000000 33.500000000 0.500000000 1.000000000"}},
    // Along the Mercator ordinate the tile's south edge is not half way up the image.
    {"MercatorBeyondTheSouthEdge", -88.75, 0.25, 32.75, 0.5, true,
     {"-88.750000000 33.000000000 0.000000000 0.499291602",
      "-88.500000000 33.000000000 1.000000000 0.499291602",
      "-88.500000000 33.250000000 1.000000000 1.000000000",
      "-88.750000000 33.250000000 0.000000000 1.000000000"}},
    {"MercatorBeyondTheNorthEdge", -88.75, 0.25, 33.75, 0.5, true,
     {"-88.750000000 33.750000000 0.000000000 0.000000000",
      "-88.500000000 33.750000000 1.000000000 0.000000000",
      "-88.500000000 34.000000000 1.000000000 0.499264221",
      "-88.750000000 34.000000000 0.000000000 0.499264221"}},
    // A side on the tile's border is not clipped.
    {"WestEdgeOnTheTileBorder", -89.0, 0.25, 33.25, 0.25, false,
     {"-89.000000000 33.250000000 0.000000000 0.000000000",
      "-88.750000000 33.250000000 1.000000000 0.000000000",
      "-88.750000000 33.500000000 1.000000000 1.000000000",
      "-89.000000000 33.500000000 0.000000000 1.000000000"}},
    // Images with no corner strictly inside the tile still go into it: one whose edges lie on
    // the tile's lines, one larger than the tile, and one as tall as the tile that straddles
    // its west edge. Without them these images would be missing from the scenery.
    {"ExactlyTheTile", -89.0, 1.0, 33.0, 1.0, false,
     {"-89.000000000 33.000000000 0.000000000 0.000000000",
      "-88.000000000 33.000000000 1.000000000 0.000000000",
      "-88.000000000 34.000000000 1.000000000 1.000000000",
      "-89.000000000 34.000000000 0.000000000 1.000000000"}},
    {"CoversTheWholeTile", -89.5, 2.0, 32.5, 2.0, false,
     {"-89.000000000 33.000000000 0.250000000 0.250000000",
      "-88.000000000 33.000000000 0.750000000 0.250000000",
      "-88.000000000 34.000000000 0.750000000 0.750000000",
      "-89.000000000 34.000000000 0.250000000 0.750000000"}},
    {"TileTallAcrossTheWestEdge", -89.5, 1.0, 33.0, 1.0, false,
     {"-89.000000000 33.000000000 0.500000000 0.000000000",
      "-88.500000000 33.000000000 1.000000000 0.000000000",
      "-88.500000000 34.000000000 1.000000000 1.000000000",
      "-89.000000000 34.000000000 0.500000000 1.000000000"}},
    // Touching the tile's border from outside is not covering it.
    {"OutsideTheTile", -87.75, 0.25, 33.25, 0.25, false, {}},
    {"TouchingTheEastEdge", -88.0, 0.25, 33.25, 0.25, false, {}},
    {"TouchingTheNorthEastCorner", -88.0, 0.25, 34.0, 0.25, false, {}},
};

class OverlayClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(OverlayClip, PolygonOfTheImage) {
  const ClipCase& c = GetParam();
  Generation gen;
  UseGrid(gen, 1, 1, c.west, c.lonSpan, c.south, c.latSpan, c.mercator, {{-89, 33}});
  Lines expected = Joined({Header("-89", "-88", "34", "33"), {"POLYGON_DEF polygons/Test_1_1.pol", ""}});
  if (!c.points.empty()) expected = Joined({expected, Polygon(0, c.points)});
  expected.push_back("# Result code: 0");
  EXPECT_EQ(OverlayDSFText(gen, kTextPath), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayClip, ::testing::ValuesIn(kClipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OverlayDSFText, MercatorImageAcrossALatitudeLineContinuesInTheTileAbove) {
  Generation gen;
  UseGrid(gen, 1, 1, -88.75, 0.25, 33.5, 1.0, true, {{-89, 33}, {-89, 34}});
  const Lines below = OverlayDSFText(gen, kTextPath);
  gen.DSFIndex = 1;
  const Lines above = OverlayDSFText(gen, kTextPath);
  // Polygon points follow the header, the definition and the empty line.
  ASSERT_EQ(below.size(), 26u);
  ASSERT_EQ(above.size(), 26u);
  // The north side below the line is the south side above it, with the same texture T.
  EXPECT_EQ(below[20], "POLYGON_POINT -88.500000000 34.000000000 1.000000000 0.498528414");
  EXPECT_EQ(above[18], "POLYGON_POINT -88.750000000 34.000000000 0.000000000 0.498528414");
}

}  // namespace
}  // namespace qlr
