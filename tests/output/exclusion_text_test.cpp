// The text of a beach-exclusion DSF: the exclusion line over the part of the area in the tile,
// the new 13-line text, and the merge into the text of an existing exclusion DSF.

#include "output/exclusion_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/output_fixtures.h"

namespace qlr {
namespace {

using Lines = std::vector<std::string>;

// Tile -89..-88 east, 33..34 north, with the area given.
void UseTileAndArea(Generation& gen, double west, double east, double south, double north) {
  // The tile's south-west corner is -89 east, 33 north.
  test::AddTile(gen, -89, 33);
  gen.globals.AreaWest = west;
  gen.globals.AreaEast = east;
  gen.globals.AreaSouth = south;
  gen.globals.AreaNorth = north;
}

struct RectangleCase {
  const char* name;
  double west, east, south, north;
  const char* line;
};

// Each area is cut to the tile and written as west/south/east/north; AreaCrossesTheWestEdge turns
// -89.5, -88.2, 32.5, 34.75 into -89, 33, -88.2, 34.
const RectangleCase kRectangleCases[] = {
    {"AreaCoversTheWholeTile", -89.5, -87.25, 32.5, 34.75,
     "PROPERTY sim/exclude_bch -89.000000000/33.000000000/-88.000000000/34.000000000"},
    {"AreaCrossesTheWestEdge", -89.5, -88.2, 32.5, 34.75,
     "PROPERTY sim/exclude_bch -89.000000000/33.000000000/-88.200000000/34.000000000"},
    {"AreaInsideTheTile", -88.75, -88.5, 33.125, 33.375,
     "PROPERTY sim/exclude_bch -88.750000000/33.125000000/-88.500000000/33.375000000"},
    {"AreaCrossesTheNorthEastCorner", -88.3, -87.7, 33.9, 34.1,
     "PROPERTY sim/exclude_bch -88.300000000/33.900000000/-88.000000000/34.000000000"},
};

class ExclusionRectangle : public ::testing::TestWithParam<RectangleCase> {};

TEST_P(ExclusionRectangle, SpansThePartOfTheAreaInTheTile) {
  const RectangleCase& c = GetParam();
  Generation gen;
  UseTileAndArea(gen, c.west, c.east, c.south, c.north);
  EXPECT_EQ(ExclusionLine(gen), c.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExclusionRectangle, ::testing::ValuesIn(kRectangleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NewExclusionText, HoldsExactlyTheThirteenLines) {
  Generation gen;
  // The area reaches north to 34.5, so the exclusion stops at the tile's edge, 34.
  UseTileAndArea(gen, -89.5, -88.2, 33.5, 34.5);
  test::AddTile(gen, -88, 33);
  // Index 0 picks the first tile, so the sim/west, east, north and south lines are -89, -88, 34
  // and 33.
  gen.DSFIndex = 0;
  EXPECT_EQ(NewExclusionText(gen),
            (Lines{"I", "800", "DSF2TEXT", "", "PROPERTY sim/planet earth", "PROPERTY sim/overlay 1",
                   "PROPERTY sim/creation_agent Quillmere",
                   "PROPERTY sim/exclude_bch -89.000000000/33.500000000/-88.200000000/34.000000000",
                   "PROPERTY sim/west -89", "PROPERTY sim/east -88", "PROPERTY sim/north 34",
                   "PROPERTY sim/south 33", "# Result code: 0"}));
}

// Inserted exactly as given, without reformatting its numbers.
constexpr char kNewLine[] = "PROPERTY sim/exclude_bch -88.5/33.5/-88.25/33.75";

struct MergeCase {
  const char* name;
  Lines existing;
  Lines merged;
};

const MergeCase kMergeCases[] = {
    {"AfterTheOneOverlayProperty",
     {"I", "800", "DSF2TEXT", "", "PROPERTY sim/overlay 1",
      "PROPERTY sim/exclude_bch -89.000000000/33.000000000/-88.800000000/33.200000000",
      "PROPERTY sim/west -89", "# Result code: 0"},
     {"I", "800", "DSF2TEXT", "", "PROPERTY sim/overlay 1", kNewLine,
      "PROPERTY sim/exclude_bch -89.000000000/33.000000000/-88.800000000/33.200000000",
      "PROPERTY sim/west -89", "# Result code: 0"}},
    {"AfterEachOfTwoPropertiesInAnyLetterCase",
     {"PROPERTY SIM/OVERLAY 1", "  property  sim/overlay 1", "PROPERTY sim/west -89"},
     {"PROPERTY SIM/OVERLAY 1", kNewLine, "  property  sim/overlay 1", kNewLine, "PROPERTY sim/west -89"}},
    // DSFTool's "# file:" comment carries the path of an installation under a folder named
    // "sim/overlay"; only the property takes the line.
    {"OnlyThePropertyOfATextWhosePathNamesTheProperty",
     {"I", "800 written by DSFTool 2.4.0-b1", "DSF2TEXT", "",
      "# file: /home/pilot/sim/overlay/X-Plane/Custom Scenery/0QLRexcludes0/Earth nav data/+30-090/+33-089.dsf",
      "", "PROPERTY sim/overlay 1", "PROPERTY sim/west -89", "# Result code: 0"},
     {"I", "800 written by DSFTool 2.4.0-b1", "DSF2TEXT", "",
      "# file: /home/pilot/sim/overlay/X-Plane/Custom Scenery/0QLRexcludes0/Earth nav data/+30-090/+33-089.dsf",
      "", "PROPERTY sim/overlay 1", kNewLine, "PROPERTY sim/west -89", "# Result code: 0"}},
    {"OverlayNamedOnlyInAnotherPropertysValueAddsNothing",
     {"PROPERTY sim/creation_agent /opt/sim/overlay/tool", "# Result code: 0"},
     {"PROPERTY sim/creation_agent /opt/sim/overlay/tool", "# Result code: 0"}},
    {"NoOverlayLineAddsNothing",
     {"PROPERTY sim/planet earth", "PROPERTY sim/west -89", "# Result code: 0"},
     {"PROPERTY sim/planet earth", "PROPERTY sim/west -89", "# Result code: 0"}},
};

class ExclusionMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(ExclusionMerge, PutsTheLineAfterEveryOverlayLineAndKeepsTheRest) {
  const MergeCase& c = GetParam();
  std::string text;
  // Lines are joined with CR LF, as DSFTool on Windows writes them; the merged lines come back
  // without the CR.
  for (const std::string& line : c.existing) text += line + "\r\n";
  TextLines existing;
  existing.LoadText(text);
  EXPECT_EQ(MergedExclusionText(existing, kNewLine), c.merged);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExclusionMerge, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
