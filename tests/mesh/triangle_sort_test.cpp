// Handing the selected triangles on to the cut: the copy, the progress steps and the water-edge
// dump of debug output mode.

#include "mesh/triangle_sort.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "project/numbers.h"
#include "project/program_state.h"
#include "project/recording_run_context.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

// Keeps the elevation as the text given, so the dump can show it unchanged, as with
// "-32768.000000000" below; only lon and lat are stored as numbers.
VertexColumn Column(double lon, double lat, const std::string& elevation) {
  VertexColumn c;
  c[RowLon] = TextCell::Number(lon);
  c[RowLat] = TextCell::Number(lat);
  c[RowElev] = TextCell(elevation);
  c[RowNormalX] = TextCell("0.1");
  c[RowNormalZ] = TextCell("-0.2");
  return c;
}

// x is the table size before the push, so the n-th triangle (counting from 0) starts at x = 3n;
// the third one starts at 6, as the dump lines below show.
void AddTriangle(TwoDimStrArray& table, const std::string& z1, const std::string& z2,
                 const std::string& z3) {
  const double x = static_cast<double>(table.size());
  table.push_back(Column(x, 0, z1));
  table.push_back(Column(x + 1, 0, z2));
  table.push_back(Column(x, 1, z3));
}

// The temporary directory is the working directory, so dumps written by name land in it; cwd must
// be declared after dir, which it uses.
class Sort : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::ScopedChdir cwd{dir.path()};
  Generation gen;
  RecordingRunContext ctx;
};

// Debug output mode is on, yet an empty table gives no log line, no progress, no copy and no dump.
TEST_F(Sort, WithoutTrianglesNothingHappens) {
  gen.flags.DebugOutput = true;
  SortTriangles(gen, ctx);
  EXPECT_TRUE(ctx.events().empty());
  EXPECT_TRUE(gen.tables.BadTris.empty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// Four triangles make 12 columns; only the first column gets S and T, which the copy must leave
// empty.
TEST_F(Sort, CopiesEveryTriangleWithEmptyTextureRows) {
  for (int i = 0; i < 4; ++i)
    AddTriangle(gen.tables.PlanePoints, "10", "-32768.000000000", "120.5");
  gen.tables.PlanePoints[0][RowS] = TextCell("S");
  gen.tables.PlanePoints[0][RowT] = TextCell("T");
  // The index counts from zero, so DSF index 2 is logged as DSF 3.
  gen.DSFIndex = 2;
  SortTriangles(gen, ctx);
  EXPECT_EQ(ctx.logEntries(), (std::vector<LogEntry>{{"Sorting triangles within DSF 3", true}}));
  ASSERT_FALSE(ctx.events().size() < 2);
  EXPECT_EQ(ctx.events()[1],
            (RecordedEvent{RecordedEvent::Kind::SetupProgress, "", false, 0, 99, 1}));
  const TwoDimStrArray& bad = gen.tables.BadTris;
  ASSERT_EQ(bad.size(), 12u);
  for (std::size_t i = 0; i < bad.size(); ++i) {
    for (std::size_t r = RowLon; r <= RowNormalZ; ++r)
      EXPECT_EQ(bad[i][r], gen.tables.PlanePoints[i][r]);
    EXPECT_TRUE(bad[i][RowS].empty() && bad[i][RowT].empty());
  }
}

TEST_F(Sort, ProgressStepsAboutThreeHundredTimes) {
  struct Case {
    long long columns;
    long long interval;
    int steps;
  };
  // The interval is columns / 300 to the nearest whole number, halves to even, at least 1; the
  // bar steps when the vertices handled so far are a multiple of it.
  const Case cases[] = {{3000, 10, 100}, {900, 3, 300}, {150, 1, 50}, {750, 2, 125},
                        {450, 2, 75},    {1050, 4, 87}, {3, 1, 1}};
  // The count grows by three per triangle: with 900 columns and interval 3, every count 3, 6 … 900
  // steps, giving 300; with 3000 and interval 10, only multiples of 30 step, giving 100.
  for (const Case& c : cases) {
    EXPECT_EQ(SortProgressInterval(c.columns), c.interval) << c.columns;
    Generation g;
    RecordingRunContext r;
    for (long long i = 0; i < c.columns; i += 3) AddTriangle(g.tables.PlanePoints, "1", "2", "3");
    SortTriangles(g, r);
    EXPECT_EQ(r.stepCount(), c.steps) << c.columns;
  }
}

TEST_F(Sort, WaterEdgeTrianglesInDebugOutputForXPlane10And11) {
  // The first and third triangles mix -32768 with known heights; the other two have all unknown or
  // all known heights and are not water edges.
  auto fill = [](Generation& g) {
    AddTriangle(g.tables.PlanePoints, "-32768", "12", "-32768.000000000");
    AddTriangle(g.tables.PlanePoints, "-32768", "-32768", "-32768");
    AddTriangle(g.tables.PlanePoints, "5", "-32768", "7");
    AddTriangle(g.tables.PlanePoints, "10", "20", "30");
  };
  struct Case {
    int version;
    bool debug;
    bool collected;
  };
  const Case cases[] = {{Version10, true, true},
                        {Version11, true, true},
                        {Version8, true, false},
                        {Version9, true, false},
                        {Version11, false, false}};
  for (const Case& c : cases) {
    // Every case writes under the same name in the same directory, so an earlier case's dump must
    // not count for this one.
    fs::remove("dbg_wateredgetris1.txt");
    Generation g;
    RecordingRunContext r;
    g.settings.cmboVersion = c.version;
    g.flags.DebugOutput = c.debug;
    fill(g);
    SortTriangles(g, r);
    // Six columns are the three vertices of each of the two water-edge triangles.
    EXPECT_EQ(g.tables.WaterEdgeTris.size(), c.collected ? 6u : 0u) << c.version;
    EXPECT_EQ(fs::exists("dbg_wateredgetris1.txt"), c.collected) << c.version;
    if (c.collected) {
      EXPECT_EQ(test::ReadLines("dbg_wateredgetris1.txt"),
                (std::vector<std::string>{
                    "0.000000000 0.000000000 -32768 ", "1.000000000 0.000000000 12 ",
                    "0.000000000 1.000000000 -32768.000000000 ", "6.000000000 0.000000000 5 ",
                    "7.000000000 0.000000000 -32768 ", "6.000000000 1.000000000 7 "}));
    }
  }

  // A later tile without water edges writes no dump and keeps none of the earlier ones.
  gen.settings.cmboVersion = Version11;
  gen.flags.DebugOutput = true;
  fill(gen);
  SortTriangles(gen, ctx);
  gen.tables.ReleaseTile();
  // The dump's number is the index plus one, so this tile's dump would be dbg_wateredgetris2.txt.
  gen.DSFIndex = 1;
  AddTriangle(gen.tables.PlanePoints, "10", "20", "30");
  SortTriangles(gen, ctx);
  EXPECT_TRUE(gen.tables.WaterEdgeTris.empty());
  EXPECT_FALSE(fs::exists("dbg_wateredgetris2.txt"));
}

}  // namespace
}  // namespace qlr
