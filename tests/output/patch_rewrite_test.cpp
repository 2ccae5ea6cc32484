// Rewriting the terrain patches of a tile's text: which triangles stay, which are replaced by
// their part outside the scenery area, which go; strips and fans as triangle lists; segments
// where they stand; the GoodEdgeTris entries taken in order across the patches of a tile.
// The area is the unit square.

#include "output/patch_rewrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "mesh/dsf_text_line.h"
#include "support/test_files.h"

namespace qlr {
namespace {

using Lines = std::vector<std::string>;

// A vertex line of a 7-value patch; the texture words tell the lines apart where it matters.
std::string V(const std::string& x, const std::string& y, const std::string& texture = "0.11 0.12") {
  return "PATCH_VERTEX " + x + " " + y + " 5 0.1 0.2 " + texture;
}

// A replacement line for the slot at (x, y) of Entry, with the texture words it gets.
std::string R(const std::string& x, const std::string& y, const std::string& texture = " 0.11 0.12") {
  return "PATCH_VERTEX " + x + " " + y + " 7 0.3 0.4" + texture;
}

// An entry whose leading slots lie at the given places (elevation 7, normal 0.3 0.4, S and T
// 0), the others free.
EdgePartColumns Entry(const std::vector<std::pair<std::string, std::string>>& places) {
  EdgePartColumns entry(std::max(EdgePartSlots, places.size()));
  for (VertexColumn& slot : entry) slot.fill(TextCell("-9999"));
  for (std::size_t i = 0; i < places.size(); ++i) {
    entry[i] = {TextCell(places[i].first), TextCell(places[i].second), TextCell("7"),
                TextCell("0.3"), TextCell("0.4"), TextCell("0"), TextCell("0")};
  }
  return entry;
}

// The outside part of the crossing triangle below, as two triangles.
const EdgePartColumns kTwoTriangles =
    Entry({{"-0.5", "0.2"}, {"0", "0.2"}, {"-0.5", "0.6"}, {"0", "0.2"}, {"0", "0.5"}, {"-0.5", "0.6"}});
const EdgePartColumns kOneTriangle = Entry({{"-0.5", "0.6"}, {"0", "0.6"}, {"0", "0.4"}});
const EdgePartColumns kNoSlot = Entry({});
// An outside part of five triangles, in an entry of fifteen slots.
const std::vector<std::pair<std::string, std::string>> kFiveTrianglePlaces = {
    {"-0.5", "0.2"}, {"-0.4", "0.2"}, {"-0.5", "0.3"}, {"-0.4", "0.2"}, {"-0.3", "0.2"},
    {"-0.4", "0.3"}, {"-0.3", "0.2"}, {"-0.2", "0.2"}, {"-0.3", "0.3"}, {"-0.2", "0.2"},
    {"-0.1", "0.2"}, {"-0.2", "0.3"}, {"-0.1", "0.2"}, {"0", "0.2"},    {"-0.1", "0.3"}};
const EdgePartColumns kFiveTriangles = Entry(kFiveTrianglePlaces);

Lines ReplacementLines(const std::vector<std::pair<std::string, std::string>>& places) {
  Lines lines;
  for (const auto& [x, y] : places) lines.push_back(R(x, y));
  return lines;
}

const std::string kPatch = "BEGIN_PATCH 1 0.0 -1.0 1 7";
const std::string kWaterPatch = "BEGIN_PATCH 0 0.0 -1.0 1 7";
const std::string kOverlayFlagPatch = "BEGIN_PATCH 1 0.0 -1.0 2 7";
const std::string kList = "BEGIN_PRIMITIVE 0";
const std::string kStrip = "BEGIN_PRIMITIVE 1";
const std::string kFan = "BEGIN_PRIMITIVE 2";
const std::string kEndPrim = "END_PRIMITIVE";
const std::string kEndPatch = "END_PATCH";

// Inside the area; across its west side (one vertex inside); outside.
const Lines kInside = {V("0.2", "0.2"), V("0.4", "0.2"), V("0.3", "0.4")};
const Lines kCrossing = {V("-0.5", "0.2"), V("0.5", "0.2"), V("-0.5", "0.6")};
const Lines kOutside = {V("2", "0"), V("3", "0"), V("2", "1")};

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct RewriteCase {
  const char* name;
  Lines text;  // line 0 on
  std::vector<std::int32_t> anchors;
  EdgePartTable entries;
  bool useOverlays;
  bool coverWater;
  Lines expected;
  std::size_t entriesUsed;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

const RewriteCase kCases[] = {
    {"PatchInsideTheAreaDisappearsWhole",
     Join({{kPatch, kList}, kInside, {kEndPrim, kEndPatch}}), {}, {}, false, false, {}, 0},
    {"PrimitiveWithNothingWrittenLeavesNoLines",
     Join({{kPatch, kList}, kInside, {kEndPrim, kList}, kOutside, {kEndPrim, kEndPatch}}), {}, {},
     false, false, Join({{kPatch, kList}, kOutside, {kEndPrim, kEndPatch}}), 0},
    {"StripBecomesList",
     {kPatch, kStrip, V("2", "0"), V("2", "1"), V("3", "0"), V("3", "1"), V("4", "0"), V("4", "1"),
      kEndPrim, kEndPatch},
     {}, {}, false, false,
     {kPatch, kList, V("2", "0"), V("2", "1"), V("3", "0"), V("2", "1"), V("3", "1"), V("3", "0"),
      V("3", "0"), V("3", "1"), V("4", "0"), V("3", "1"), V("4", "1"), V("4", "0"), kEndPrim,
      kEndPatch},
     0},
    {"FanBecomesListOpenedByTheCentre",
     {kPatch, kFan, V("3", "3"), V("2", "2"), V("4", "2"), V("4", "4"), V("2", "4"), kEndPrim,
      kEndPatch},
     {}, {}, false, false,
     {kPatch, kList, V("3", "3"), V("2", "2"), V("4", "2"), V("3", "3"), V("4", "2"), V("4", "4"),
      V("3", "3"), V("4", "4"), V("2", "4"), kEndPrim, kEndPatch},
     0},
    {"OverlaysKeepEveryTriangleAndTakeNoEntry",
     Join({{kPatch, kList}, kInside, kCrossing, {kEndPrim, kEndPatch}}), {5}, {kTwoTriangles},
     true, false, Join({{kPatch, kList}, kInside, kCrossing, {kEndPrim, kEndPatch}}), 0},
    {"CrossingTriangleReplacedByItsOutsidePart",
     Join({{kPatch, kList}, kCrossing, kOutside, {kEndPrim, kEndPatch}}), {2}, {kTwoTriangles},
     false, false,
     Join({{kPatch, kList},
           {R("-0.5", "0.2"), R("0", "0.2"), R("-0.5", "0.6"), R("0", "0.2"), R("0", "0.5"),
            R("-0.5", "0.6")},
           kOutside,
           {kEndPrim, kEndPatch}}),
     1},
    {"KeptWaterPatchKeepsItsAreaTriangles",
     Join({{kWaterPatch, kList}, kInside, kCrossing, {kEndPrim, kEndPatch}}), {}, {}, false,
     false, Join({{kWaterPatch, kList}, kInside, kCrossing, {kEndPrim, kEndPatch}}), 0},
    {"WaterPatchUnderCoverWaterIsCutLikeAnyOther",
     Join({{kWaterPatch, kList}, kInside, kCrossing, {kEndPrim, kEndPatch}}), {5}, {kOneTriangle},
     false, true,
     {kWaterPatch, kList, R("-0.5", "0.6"), R("0", "0.6"), R("0", "0.4"), kEndPrim, kEndPatch}, 1},
    {"OverlayFlagPatchLosesItsAreaTriangles",
     Join({{kOverlayFlagPatch, kList}, kInside, kCrossing, kOutside, {kEndPrim, kEndPatch}}), {},
     {}, false, false, Join({{kOverlayFlagPatch, kList}, kOutside, {kEndPrim, kEndPatch}}), 0},
    {"BothTrianglesOfAStripPairReplaced",
     {kPatch, kStrip, V("-0.5", "0.2", "0.1 0.1"), V("0.5", "0.2", "0.2 0.2"),
      V("-0.5", "0.6", "0.3 0.3"), V("0.5", "0.6", "0.4 0.4"), kEndPrim, kEndPatch},
     {2, 2}, {kOneTriangle, kTwoTriangles}, false, false,
     {kPatch, kList, R("-0.5", "0.6", " 0.1 0.1"), R("0", "0.6", " 0.1 0.1"),
      R("0", "0.4", " 0.1 0.1"), R("-0.5", "0.2", " 0.2 0.2"), R("0", "0.2", " 0.2 0.2"),
      R("-0.5", "0.6", " 0.2 0.2"), R("0", "0.2", " 0.2 0.2"), R("0", "0.5", " 0.2 0.2"),
      R("-0.5", "0.6", " 0.2 0.2"), kEndPrim, kEndPatch},
     2},
    {"EveryTriangleOfALargerEntryWritten",
     Join({{kPatch, kList}, kCrossing, {kEndPrim, kEndPatch}}), {2}, {kFiveTriangles}, false,
     false, Join({{kPatch, kList}, ReplacementLines(kFiveTrianglePlaces), {kEndPrim, kEndPatch}}),
     1},
    {"EntryOfAnotherAnchorLineDropsTheTriangle",
     Join({{kPatch, kList}, kCrossing, {kEndPrim, kEndPatch}}), {40}, {kTwoTriangles}, false,
     false, {}, 0},
    {"EntryWithoutSlotsStillOpensPatchAndPrimitive",
     Join({{kPatch, kList}, kCrossing, {kEndPrim, kEndPatch}}), {2}, {kNoSlot}, false, false,
     {kPatch, kList, kEndPrim, kEndPatch}, 1},
    {"SegmentCopiedWhereItStandsBeforeThePatchLine",
     Join({{kPatch, "BEGIN_SEGMENT 0 10 1 0.2 0.3 0.0", "SHAPE_POINT 0.35 0.315 0.0",
            "END_SEGMENT 2 0.8 0.36 0.0", kList},
           kInside,
           {kEndPrim, kEndPatch}}),
     {}, {}, false, false,
     {"BEGIN_SEGMENT 0 10 1 0.2 0.3 0.0", "SHAPE_POINT 0.35 0.315 0.0",
      "END_SEGMENT 2 0.8 0.36 0.0"},
     0},
    // Along the border outside the area: the import took it neither as inside nor as crossing.
    {"VerticesOnTheBorderDoNotCountAsInside",
     {kPatch, kList, V("0", "0"), V("0", "1"), V("-1", "0.5"), kEndPrim, kEndPatch}, {}, {}, false,
     false, {kPatch, kList, V("0", "0"), V("0", "1"), V("-1", "0.5"), kEndPrim, kEndPatch}, 0},
    // All its vertices on the border, inside the area: the import gave it to the images.
    {"TriangleInsideTheAreaWithItsVerticesOnTheBorderDropped",
     {kPatch, kList, V("0", "0"), V("1", "0"), V("0", "1"), kEndPrim, kEndPatch}, {}, {}, false,
     false, {}, 0},
    // Wholly west of the area, a vertex on the line of its south side: its zone codes (13, 13,
    // 40) add up to what three inside vertices make, but it is no part of the area.
    {"TriangleBesideTheAreaOnTheLineOfItsSideKept",
     {kPatch, kList, V("-1", "2"), V("-2", "3"), V("-0.5", "0"), kEndPrim, kEndPatch}, {}, {},
     false, false,
     {kPatch, kList, V("-1", "2"), V("-2", "3"), V("-0.5", "0"), kEndPrim, kEndPatch}, 0},
    // A vertex inside, its edges out through the two southern corners: no edge crosses a side
    // and no corner lies strictly inside, yet its part below the area is old ground to keep.
    {"TriangleLeavingTheAreaThroughTwoCornersReplacedByItsOutsidePart",
     {kPatch, kList, V("0.5", "0.5"), V("-0.5", "-0.5"), V("1.5", "-0.5"), kEndPrim, kEndPatch},
     {2}, {kOneTriangle}, false, false,
     {kPatch, kList, R("-0.5", "0.6"), R("0", "0.6"), R("0", "0.4"), kEndPrim, kEndPatch}, 1},
    // The area lies inside the triangle: the triangle takes its entry.
    {"TriangleHoldingTheAreaReplacedByItsOutsidePart",
     Join({{kPatch, kList}, {V("-1", "-1"), V("-1", "3"), V("3", "-1")}, {kEndPrim, kEndPatch}}),
     {2}, {kOneTriangle}, false, false,
     {kPatch, kList, R("-0.5", "0.6"), R("0", "0.6"), R("0", "0.4"), kEndPrim, kEndPatch}, 1},
    {"EntriesTakenInOrderAcrossPatches",
     Join({{kPatch, kList}, kCrossing, {kEndPrim, kEndPatch, kPatch, kList}, kCrossing,
           {kEndPrim, kEndPatch}}),
     {2, 9}, {kOneTriangle, kNoSlot}, false, false,
     {kPatch, kList, R("-0.5", "0.6"), R("0", "0.6"), R("0", "0.4"), kEndPrim, kEndPatch, kPatch,
      kList, kEndPrim, kEndPatch},
     2},
    // Replacement lines carry as many values as the patch declares.
    {"FiveValueLinesGetNoTextureWords",
     {"BEGIN_PATCH 1 0.0 -1.0 1 5", kList, "PATCH_VERTEX -0.5 0.2 5 0.1 0.2",
      "PATCH_VERTEX 0.5 0.2 5 0.1 0.2", "PATCH_VERTEX -0.5 0.6 5 0.1 0.2", kEndPrim, kEndPatch},
     {2}, {kOneTriangle}, false, false,
     {"BEGIN_PATCH 1 0.0 -1.0 1 5", kList, R("-0.5", "0.6", ""), R("0", "0.6", ""),
      R("0", "0.4", ""), kEndPrim, kEndPatch},
     1},
    {"SixValueLinesGetS",
     {"BEGIN_PATCH 1 0.0 -1.0 1 6", kList, V("-0.5", "0.2", "0.5"), V("0.5", "0.2", "0.6"),
      V("-0.5", "0.6", "0.7"), kEndPrim, kEndPatch},
     {2}, {kOneTriangle}, false, false,
     {"BEGIN_PATCH 1 0.0 -1.0 1 6", kList, R("-0.5", "0.6", " 0.5"), R("0", "0.6", " 0.5"),
      R("0", "0.4", " 0.5"), kEndPrim, kEndPatch},
     1},
    {"EightValueLinesKeepEveryTextureWord",
     {"BEGIN_PATCH 1 0.0 -1.0 1 8", kList, V("-0.5", "0.2", "0.5 0.25  0.125"),
      V("0.5", "0.2", "0.6 0.6 0.6"), V("-0.5", "0.6", "0.7 0.7 0.7"), kEndPrim, kEndPatch},
     {2}, {kOneTriangle}, false, false,
     {"BEGIN_PATCH 1 0.0 -1.0 1 8", kList, R("-0.5", "0.6", " 0.5 0.25 0.125"),
      R("0", "0.6", " 0.5 0.25 0.125"), R("0", "0.4", " 0.5 0.25 0.125"), kEndPrim, kEndPatch},
     1},
};

class PatchRewrite : public ::testing::TestWithParam<RewriteCase> {};

// Kept lines are copied in runs straight from the text where its lines end in LF; the written
// text ends every line in LF whatever the tile's text used.
TEST_P(PatchRewrite, WritesWhatStaysOfThePatches) {
  const RewriteCase& c = GetParam();
  for (const std::string lineEnd : {"\n", "\r\n", ""}) {
    SCOPED_TRACE(lineEnd.empty() ? "no line end after the last line" : "line end " + lineEnd);
    std::string text;
    for (const std::string& line : c.text) text += line + (lineEnd.empty() ? "\n" : lineEnd);
    if (lineEnd.empty() && !text.empty()) text.pop_back();
    TextLines lines;
    lines.LoadText(text);

    test::TempDir dir;
    const std::string path = (dir / "out.txt").string();
    TextFileWriter out(path, WriteMode::Create);
    const PatchRewriteInput input{lines, c.anchors, c.entries, {0, 1, 0, 1}, c.useOverlays,
                                  c.coverWater};
    PatchRewriter rewriter(input, out);
    for (std::size_t i = 0; i < lines.size();) {
      ASSERT_TRUE(LineContains(lines[i], "BEGIN_PATCH")) << "line " << i;
      i = rewriter.RewritePatch(i);
    }
    out.Close();

    std::string expected;
    for (const std::string& line : c.expected) expected += line + "\n";
    EXPECT_EQ(test::ReadFile(path), expected);
    EXPECT_EQ(rewriter.edgeEntriesUsed(), c.entriesUsed);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PatchRewrite, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PatchRewriteEnd, ReturnsTheLineAfterThePatch) {
  TextLines lines;
  lines.LoadText(kPatch + "\n" + kList + "\n" + kOutside[0] + "\n" + kOutside[1] + "\n" +
                 kOutside[2] + "\n" + kEndPrim + "\n" + kEndPatch + "\nTERRAIN_DEF after\n");
  test::TempDir dir;
  TextFileWriter out((dir / "out.txt").string(), WriteMode::Create);
  const std::vector<std::int32_t> anchors;
  const EdgePartTable entries;
  PatchRewriter rewriter({lines, anchors, entries, {0, 1, 0, 1}, false, false}, out);
  EXPECT_EQ(rewriter.RewritePatch(0), 7u);
}

}  // namespace
}  // namespace qlr
