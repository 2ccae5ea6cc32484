// Resolving elevations: the first vertex at a place gives its elevation text to every later
// vertex and every area-border slot there whose parsed elevation differs; texts that differ only
// in form stay; places a ninth decimal apart stay apart; markers and free slots take no part;
// the debug lines, the progress steps, and an empty table.

#include "mesh/elevation_resolving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "project/program_state.h"
#include "project/recording_run_context.h"

namespace qlr {
namespace {

// Keeps the three texts of a vertex column exactly as written, so cases can tell a value from the
// form it is written in, such as "100" against "100.000000000".
struct Texts {
  std::string lon, lat, elev;
};

// Only the longitude, latitude and elevation rows are filled; every other row of the column keeps
// its default.
VertexColumn Column(const Texts& t) {
  VertexColumn column;
  column[RowLon] = TextCell(t.lon);
  column[RowLat] = TextCell(t.lat);
  column[RowElev] = TextCell(t.elev);
  return column;
}

// The longitude text "Image" marks a column as a marker. MarkersTakeNoPart shows that two such
// columns sharing the latitude "1" keep their own elevations.
const Texts kMarker{"Image", "1", "1"};

// The expected elevations follow table order. Only the used slots are listed, because the free
// slots are checked separately. The debug lines are in the order they are emitted and are expected
// only when DebugOutput is set.
struct ResolveCase {
  const char* name;
  std::vector<Texts> finalGoodTris;
  std::vector<Texts> slots;  // the used slots of one area-border entry
  std::vector<std::string> finalElevations;
  std::vector<std::string> slotElevations;
  std::vector<std::string> debugLines;
};

void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.name; }

class Resolving : public ::testing::TestWithParam<ResolveCase> {};

// Each case runs once without DebugOutput and once with it. Both runs must give the same
// elevations, which shows that the flag changes only the log.
TEST_P(Resolving, ElevationsAndDebugLines) {
  const ResolveCase& c = GetParam();
  for (const bool debug : {false, true}) {
    Generation gen;
    RecordingRunContext ctx;
    gen.flags.DebugOutput = debug;
    for (const Texts& t : c.finalGoodTris) gen.tables.FinalGoodTris.push_back(Column(t));
    // The entry has at least EdgePartSlots slots and grows when a case uses more, as the
    // fifteen-slot case does. Slots past the used ones are filled with the -9999 free-slot texts.
    EdgePartColumns entry(std::max(EdgePartSlots, c.slots.size()));
    for (std::size_t s = 0; s < entry.size(); ++s)
      entry[s] = Column(s < c.slots.size() ? c.slots[s] : Texts{"-9999", "-9999", "-9999"});
    gen.tables.GoodEdgeTris.push_back(entry);

    ResolveElevations(gen, ctx);

    std::vector<std::string> finalElevations, slotElevations;
    for (const VertexColumn& column : gen.tables.FinalGoodTris)
      finalElevations.push_back(column[RowElev].str());
    for (const VertexColumn& slot : gen.tables.GoodEdgeTris[0]) {
      // The slot's index comes from its distance to data(). Slots below the used count are
      // collected for comparison, and any slot at or past it must come back exactly as it was
      // filled.
      if (&slot - gen.tables.GoodEdgeTris[0].data() < static_cast<long>(c.slots.size()))
        slotElevations.push_back(slot[RowElev].str());
      else
        EXPECT_EQ(slot, Column({"-9999", "-9999", "-9999"})) << "a free slot changed";
    }
    EXPECT_EQ(finalElevations, c.finalElevations) << "debug " << debug;
    EXPECT_EQ(slotElevations, c.slotElevations) << "debug " << debug;

    // The "Resolving Elevations" line always comes first, even when nothing is resolved. Debug
    // lines are appended only in the debug run.
    std::vector<LogEntry> expected = {{"Resolving Elevations", true}};
    if (debug) {
      for (const std::string& line : c.debugLines) expected.push_back({line, true});
    }
    EXPECT_EQ(ctx.logEntries(), expected) << "debug " << debug;
  }
}

// A debug line reads as the place texts of the first vertex, "==>", the elevation it gives, "<==",
// and the elevation text it replaced.
const std::string kOne = "DEBUG:   Resolved FinalGoodTri ==> ";
const std::string kEdge = "DEBUG:   Resolved GoodEdgeTri ==> ";

// In ForEachVertexTheLaterVerticesComeBeforeTheSlots, vertex (1, 1, "1") first resolves the later
// vertex "4" and then the slot "6". Only after that does vertex (2, 2) resolve "3" and "5", and
// the debug lines follow that order. In TheSameValueInAnotherFormStays, "1e2" parses to 100 and so
// is left as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, Resolving,
    ::testing::Values(
        ResolveCase{"TheLaterOfTwoNeighboursTakesTheFirstsElevation",
                    {kMarker,
                     {"10.500000000", "1.250000000", "100.000000000"},
                     {"Image", "2", "1"},
                     {"10.500000000", "1.250000000", "101.000000000"}},
                    {},
                    {"1", "100.000000000", "1", "100.000000000"},
                    {},
                    {kOne + "10.500000000 1.250000000 ==> 100.000000000 <== 101.000000000"}},
        ResolveCase{"TheSameValueInAnotherFormStays",
                    {{"10.5", "1.25", "100"}, {"10.500000000", "1.250000000", "100.000000000"}},
                    {{"10.50", "1.2500", "1e2"}},
                    {"100", "100.000000000"},
                    {"1e2"},
                    {}},
        ResolveCase{"ThreeAtOnePlaceAllTakeTheFirstsElevation",
                    {{"1", "2", "10"}, {"1", "2", "20"}, {"1.0", "2.0", "20"}},
                    {},
                    {"10", "10", "10"},
                    {},
                    {kOne + "1 2 ==> 10 <== 20", kOne + "1 2 ==> 10 <== 20"}},
        ResolveCase{"PlacesANinthDecimalApartStayApart",
                    {{"10.500000000", "1.25", "100"}, {"10.500000001", "1.25", "101"}},
                    {{"10.500000001", "1.25", "90"}},
                    {"100", "101"},
                    {"101"},
                    {kEdge + "10.500000001 1.25 ==> 101 <== 90"}},
        ResolveCase{"ASlotTakesTheFirstVertexsElevationAndGivesNothingBack",
                    {{"3", "4", "50"}, {"3", "4", "55"}},
                    {{"5", "5", "7"}, {"3.000000000", "4", "60"}, {"3", "4", "50.0"}},
                    {"50", "50"},
                    {"7", "50", "50.0"},
                    {kOne + "3 4 ==> 50 <== 55", kEdge + "3 4 ==> 50 <== 60"}},
        // An outside part of five triangles: its entry holds fifteen slots, all of them looked at.
        ResolveCase{"TheLastSlotOfAnEntryOfFiveTriangles",
                    {{"3", "4", "50"}},
                    {{"5", "5", "7"}, {"5", "5", "7"}, {"5", "5", "7"}, {"5", "5", "7"}, {"5", "5", "7"},
                     {"5", "5", "7"}, {"5", "5", "7"}, {"5", "5", "7"}, {"5", "5", "7"}, {"5", "5", "7"},
                     {"5", "5", "7"}, {"5", "5", "7"}, {"3", "4", "51"}, {"5", "5", "7"}, {"3", "4", "60"}},
                    {"50"},
                    {"7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "50", "7", "50"},
                    {kEdge + "3 4 ==> 50 <== 51", kEdge + "3 4 ==> 50 <== 60"}},
        ResolveCase{"MarkersTakeNoPart",
                    {{"0", "1", "5"}, {"Image", "1", "1"}, {"Image", "1", "2"}},
                    {},
                    {"5", "1", "2"},
                    {},
                    {}},
        ResolveCase{"MinusZeroAndTextThatIsNoNumberReadAsZero",
                    {{"-0.000000000", "abc", "-9999"}, {"0", "0.0", "100"}},
                    {{"x", "-0", "3"}},
                    {"-9999", "-9999"},
                    {"-9999"},
                    {kOne + "-0.000000000 abc ==> -9999 <== 100",
                     kEdge + "-0.000000000 abc ==> -9999 <== 3"}},
        ResolveCase{"ForEachVertexTheLaterVerticesComeBeforeTheSlots",
                    {{"1", "1", "1"}, {"2", "2", "2"}, {"2", "2", "3"}, {"1", "1", "4"}},
                    {{"2", "2", "5"}, {"1", "1", "6"}},
                    {"1", "2", "2", "1"},
                    {"2", "1"},
                    {kOne + "1 1 ==> 1 <== 4", kEdge + "1 1 ==> 1 <== 6", kOne + "2 2 ==> 2 <== 3",
                     kEdge + "2 2 ==> 2 <== 5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds the number of table columns to build and the number of progress steps expected over them.
struct ProgressCase {
  const char* name;
  std::size_t columns;
  int steps;
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class ResolvingProgress : public ::testing::TestWithParam<ProgressCase> {};

// Every column sits at its own longitude, so no elevation is resolved and only the progress events
// remain. Event 0 is the log line, and event 1 must set the bar up from 0 to 99 in steps of 1.
TEST_P(ResolvingProgress, StepsEveryHundredthOfTheTable) {
  const ProgressCase& c = GetParam();
  Generation gen;
  RecordingRunContext ctx;
  for (std::size_t i = 0; i < c.columns; ++i)
    gen.tables.FinalGoodTris.push_back(Column({std::to_string(i), "0", "0"}));
  ResolveElevations(gen, ctx);
  ASSERT_GE(ctx.events().size(), 2u);
  EXPECT_EQ(ctx.events()[1],
            (RecordedEvent{RecordedEvent::Kind::SetupProgress, "", false, 0, 99, 1}));
  EXPECT_EQ(ctx.stepCount(), c.steps);
}

// The counts fit a step at every column whose zero-based index is a multiple of the interval. For
// example, 350 columns stepping every fourth give indices 0, 4, …, 348, which is 88 steps, and 250
// columns stepping every second give 125.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolvingProgress,
    ::testing::Values(ProgressCase{"TwoHundredFiftyColumnsStepEverySecond", 250, 125},
                      ProgressCase{"FortyColumnsStepEveryColumn", 40, 40},
                      ProgressCase{"OneHundredFiftyColumnsStepEverySecond", 150, 75},
                      ProgressCase{"ThreeHundredFiftyColumnsStepEveryFourth", 350, 88},
                      ProgressCase{"OneColumnStepsOnce", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The GoodEdgeTris entry holds no slots and FinalGoodTris is empty. Even with DebugOutput set, the
// run logs one line, sets up no progress bar and emits no debug lines.
TEST(ResolvingEmpty, AnEmptyTableOnlyLogsTheStep) {
  Generation gen;
  RecordingRunContext ctx;
  gen.flags.DebugOutput = true;
  gen.tables.GoodEdgeTris.resize(1);
  ResolveElevations(gen, ctx);
  EXPECT_EQ(ctx.events(), (std::vector<RecordedEvent>{
                              {RecordedEvent::Kind::Log, "Resolving Elevations", true, 0, 0, 0}}));
}

}  // namespace
}  // namespace qlr
