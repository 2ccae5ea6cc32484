// The AC3D model of one tile: the whole text of a small grid, the modes (debug output, single
// image, image type, start numbers), the debug objects with their heights and materials, the
// file name, replacing an earlier model, and a model that cannot be written (a full disk keeps
// the earlier model).

#include "output/ac3d_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "output/ac3d_fixtures.h"
#include "output/output_fixtures.h"
#include "project/file_replacement.h"
#include "project/geo.h"
#include "project/numbers.h"
#include "support/file_size_limit.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using test::Vertex;

// These texture coordinates are written as nine-decimal text, the form the model repeats in its
// refs lines.
const std::string kZero = "0.000000000";
const std::string kOne = "1.000000000";

// The example grid of 2 x 2 images of a quarter degree from 89 W, 33 N: the area's centre lies
// at 33.25 N, and the model's origin (four images west and south) at 90 W, 32 N.
class AC3DWriter : public ::testing::Test {
 protected:
  // The writer writes the model under its bare file name, and the tests read it from run.dir.
  // chdir is declared after run, so the run's directory already exists when it is entered.
  AC3DWriter() : chdir(run.dir.path()) {
    Use(test::ExampleGridSettings(2, 2));
    run.AddTile(-89, 33);
    run.AddTile(-88, 33);
  }

  void Use(const Settings& settings) {
    run.Use(settings);
    // These checks pin the origin that every metre offset below is measured from. Four
    // quarter-degree images west of 89 W give 90 W, and four south of 33 N give 32 N.
    ASSERT_EQ(run.gen.globals.MarginWest, -90.0);
    ASSERT_EQ(run.gen.globals.MarginSouth, 32.0);
  }

  // One triangle in the south-western cell: at the origin, one degree east of it without
  // elevation, and one degree north of it.
  void OneTriangleInTheFirstCell() {
    // Only cell (1,1) has vertices, so the other three cells become image objects with no
    // vertices. The -32768 elevation of the second vertex is written as a bare "0".
    run.gen.tables.FinalGoodTris = test::PerImageTable(
        2, 2,
        {{{1, 1},
          {Vertex("-90.000000000", "32.000000000", "100.000000000", kZero, kZero),
           Vertex("-89.000000000", "32.000000000", "-32768", kOne, kZero),
           Vertex("-90.000000000", "33.000000000", "12.500000000", kZero, kOne)}}});
  }

  test::AC3DModelLines Model(const char* name = "Test_DSF1_AC3D.ac") {
    return test::ReadAC3DModel(run.dir / name);
  }

  // A vertex one degree east of the origin has this x, and one degree north has the y of the next
  // method. Both are taken at the area's centre latitude, 33.25, in the writer's number format.
  static std::string MetresEastOfOrigin() {
    return FormatNumber(MetersPerDegree(33.25).longitude, NumberWidth, NumberDecimals);
  }
  static std::string MetresNorthOfOrigin() {
    return FormatNumber(MetersPerDegree(33.25).latitude, NumberWidth, NumberDecimals);
  }

  test::OutputRun run;
  test::ScopedChdir chdir;
};

// An empty image keeps its texture line and ends with "kids 0 " with a trailing space. The debug
// objects end with "kids 0" without one.
Lines EmptyImage(const std::string& name, const std::string& texture) {
  return {"OBJECT poly", "name \"" + name + "\"", "texture " + texture, "numvert 0", "numsurf 0",
          "kids 0 "};
}

TEST_F(AC3DWriter, TheWholeModelOfATwoByTwoGrid) {
  OneTriangleInTheFirstCell();
  // DSFIndex is still 0 here, which gives file 1.
  WriteAC3DFile(run.gen, run.ctx);

  // A degree is some 93 km east and 111 km north here.
  ASSERT_TRUE(MetresEastOfOrigin().starts_with("93")) << MetresEastOfOrigin();
  // These guards keep a wrong MetersPerDegree from hiding inside expected lines that are built
  // from it.
  ASSERT_TRUE(MetresNorthOfOrigin().starts_with("110")) << MetresNorthOfOrigin();
  // The header is 13 lines: AC3Db, ten materials, OBJECT world and the kids count.
  Lines expected{"AC3Db"};
  const Lines materials = test::MaterialLines();
  expected.insert(expected.end(), materials.begin(), materials.end());
  // Vertices are x metres east, y metres north and z elevation. Each refs line is the vertex index
  // followed by that vertex's s and t.
  const Lines rest{"OBJECT world",
                   "kids 4",
                   "OBJECT poly",
                   "name \"Image_1_1\"",
                   "texture Test_1_1.png",
                   "numvert 3",
                   "0.000000000 0.000000000 100.000000000",
                   MetresEastOfOrigin() + " 0.000000000 0",
                   "0.000000000 " + MetresNorthOfOrigin() + " 12.500000000",
                   "numsurf 1",
                   "SURF 0x20",
                   "mat 0",
                   "refs 3",
                   "0 0.000000000 0.000000000",
                   "1 1.000000000 0.000000000",
                   "2 0.000000000 1.000000000",
                   "kids 0 "};
  expected.insert(expected.end(), rest.begin(), rest.end());
  // Within a row, the column changes first, so cell 2_1 comes before 1_2.
  for (const char* cell : {"2_1", "1_2", "2_2"}) {
    const Lines empty =
        EmptyImage(std::string("Image_") + cell, std::string("Test_") + cell + ".png");
    expected.insert(expected.end(), empty.begin(), empty.end());
  }
  // ReadLines cannot show whether a newline follows the last line, so the next check reads the raw
  // text.
  EXPECT_EQ(test::ReadLines(run.dir / "Test_DSF1_AC3D.ac"), expected);
  // Every line ends with LF, the last one too.
  EXPECT_TRUE(test::ReadFile(run.dir / "Test_DSF1_AC3D.ac").ends_with("kids 0 \n"));

  EXPECT_EQ(run.ctx.logEntries(),
            (std::vector<LogEntry>{{"Writing AC3D file 1", true},
                                   {"AC3D file 1 = Test_DSF1_AC3D.ac", true}}));
  EXPECT_EQ(run.gen.AC3DFileName, "Test_DSF1_AC3D.ac");
  // The scenery name is the prefix in front of "_DSF1_AC3D.ac".
  EXPECT_EQ(run.gen.AC3DSceneryName, "Test");
}

struct ModeCase {
  const char* name;
  bool debugOutput;
  bool singleImage;
  int imageType;  // 0 PNG, 1 DDS
  const char* xStart;
  const char* yStart;
  const char* texture;        // of Image_1_1
  const char* kids;
  const char* zNoElevation;   // a vertex at -32768
  const char* zWithElevation; // a vertex at 12.5 m
};

// Start numbers rename only the textures, never the objects. The single-image debug mode uses
// sid.png whatever the image type. Debug output adds five objects (kids 9) and lifts the images by
// 6000: -32768 becomes "6000" and 12.5 m becomes 6012.5.
const ModeCase kModeCases[] = {
    {"Png", false, false, 0, "1", "1", "texture Test_1_1.png", "kids 4", "0", "12.500000000"},
    {"Dds", false, false, 1, "1", "1", "texture Test_1_1.dds", "kids 4", "0", "12.500000000"},
    {"StartNumbers", false, false, 0, "5", "7", "texture Test_5_7.png", "kids 4", "0",
     "12.500000000"},
    {"SingleImageDds", false, true, 1, "5", "7", "texture sid.png", "kids 4", "0", "12.500000000"},
    {"DebugOutput", true, false, 1, "1", "1", "texture Test_1_1.dds", "kids 9", "6000",
     "6012.500000000"},
    {"DebugOutputSingleImage", true, true, 0, "1", "1", "texture sid.png", "kids 9", "6000",
     "6012.500000000"},
};

class AC3DWriterModes : public AC3DWriter, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AC3DWriterModes, KidsNamesTextureAndHeights) {
  const ModeCase& c = GetParam();
  Settings settings = test::ExampleGridSettings(2, 2);
  settings.cmboImageType = c.imageType;
  settings.txtXstart = c.xStart;
  settings.txtYstart = c.yStart;
  Use(settings);
  run.gen.flags.DebugOutput = c.debugOutput;
  run.gen.flags.SingleImageDebug = c.singleImage;
  OneTriangleInTheFirstCell();
  WriteAC3DFile(run.gen, run.ctx);

  const test::AC3DModelLines model = Model();
  // The header is 13 lines, as counted in the whole-model test, and the kids line is its last.
  ASSERT_EQ(model.header.size(), 13u);
  EXPECT_EQ(model.header.back(), c.kids);
  Lines names;
  for (const Lines& object : model.objects) names.push_back(test::ObjectName(object));
  Lines expectedNames;
  if (c.debugOutput) {
    expectedNames = {"PlanePoints", "BadTris", "NewGoodTris", "BadEdgeTris", "GoodEdgeTris"};
  }
  for (const char* image : {"Image_1_1", "Image_2_1", "Image_1_2", "Image_2_2"}) {
    expectedNames.push_back(image);
  }
  EXPECT_EQ(names, expectedNames);

  // With debug output, Image_1_1 follows the five debug objects.
  const Lines& first = model.objects[c.debugOutput ? 5 : 0];
  // The 15 lines are OBJECT, name, texture, numvert, three vertices, numsurf, SURF, mat, refs,
  // three refs and kids. Index 5 is the second vertex and index 6 the third.
  ASSERT_EQ(first.size(), 15u);
  EXPECT_EQ(first[2], c.texture);
  EXPECT_EQ(first[5], MetresEastOfOrigin() + " 0.000000000 " + c.zNoElevation);
  EXPECT_EQ(first[6], "0.000000000 " + MetresNorthOfOrigin() + " " + c.zWithElevation);
}

INSTANTIATE_TEST_SUITE_P(Cases, AC3DWriterModes, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every debug table holds one triangle: a vertex without elevation, one at 10 m and one at the
// origin at 0 m; NewGoodTris has its markers, GoodEdgeTris a second entry that is all free.
void FillDebugTables(TileTables& t) {
  // Vertex o sits at the origin, so it gives x = y = 0. Vertex a lies one degree east and one
  // north of it, and b lies 1.5 degrees east.
  const VertexColumn a = Vertex("-89.000000000", "33.000000000", "-32768");
  const VertexColumn b = Vertex("-88.500000000", "33.000000000", "10.000000000");
  const VertexColumn o = Vertex("-90.000000000", "32.000000000", "0.000000000");
  t.PlanePoints = {a, b, o};
  t.BadTris = {a, b, o};
  t.NewGoodTris = test::PerImageTable(2, 1, {{{1, 1}, {a, b, o}}});
  t.BadEdgeTris = {TriangleColumns{a, b, o}};
  // A slot of -9999 marks a free slot. Only the first three slots of the used entry are filled.
  const VertexColumn freeSlot = Vertex("-9999", "-9999", "-9999");
  EdgePartColumns used(EdgePartSlots, freeSlot);
  const EdgePartColumns free(EdgePartSlots, freeSlot);
  used[0] = a;
  used[1] = b;
  used[2] = o;
  // The free entries around the used one must add no vertices, which the expected "numvert 3"
  // checks.
  t.GoodEdgeTris = {free, used, free};
}

struct DebugObjectCase {
  const char* name;
  std::size_t place;
  const char* material;
  const char* zNoElevation;
  const char* zAtTen;
  const char* zAtZero;
};

// The tables are layered at -6000, -3000, 0, 3000 and 6000 in table order. -32768 becomes the bare
// offset, while real heights become offset plus elevation. The materials are blue, brown, yellow,
// red and orange.
const DebugObjectCase kDebugObjectCases[] = {
    {"PlanePoints", 0, "mat 3", "-6000", "-5990.000000000", "-6000.000000000"},
    {"BadTris", 1, "mat 8", "-3000", "-2990.000000000", "-3000.000000000"},
    {"NewGoodTris", 2, "mat 4", "0", "10.000000000", "0.000000000"},
    {"BadEdgeTris", 3, "mat 1", "3000", "3010.000000000", "3000.000000000"},
    {"GoodEdgeTris", 4, "mat 7", "6000", "6010.000000000", "6000.000000000"},
};

class AC3DDebugObjects : public AC3DWriter,
                         public ::testing::WithParamInterface<DebugObjectCase> {};

TEST_P(AC3DDebugObjects, LayeredApartWithTheirMaterialAndFixedTexturePairs) {
  const DebugObjectCase& c = GetParam();
  run.gen.flags.DebugOutput = true;
  FillDebugTables(run.gen.tables);
  OneTriangleInTheFirstCell();
  WriteAC3DFile(run.gen, run.ctx);

  const test::AC3DModelLines model = Model();
  // There are nine objects: five debug objects and four images.
  ASSERT_EQ(model.objects.size(), 9u);
  // Debug objects have no texture line, and every triangle gets the texture pairs 1 0, 0 1 and 1 1
  // whatever its vertices hold.
  const Lines expected{"OBJECT poly",
                       std::string("name \"") + c.name + "\"",
                       "numvert 3",
                       MetresEastOfOrigin() + " " + MetresNorthOfOrigin() + " " + c.zNoElevation,
                       FormatNumber(1.5 * MetersPerDegree(33.25).longitude, NumberWidth,
                                    NumberDecimals) +
                           " " + MetresNorthOfOrigin() + " " + c.zAtTen,
                       "0.000000000 0.000000000 " + std::string(c.zAtZero),
                       "numsurf 1",
                       "SURF 0x20",
                       c.material,
                       "refs 3",
                       "0 1 0",
                       "1 0 1",
                       "2 1 1",
                       "kids 0"};
  EXPECT_EQ(model.objects[c.place], expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, AC3DDebugObjects, ::testing::ValuesIn(kDebugObjectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the debug tables empty, each debug object keeps only its name and zero counts.
TEST_F(AC3DWriter, DebugObjectsOfEmptyTablesHaveNoVertices) {
  run.gen.flags.DebugOutput = true;
  OneTriangleInTheFirstCell();
  WriteAC3DFile(run.gen, run.ctx);

  const test::AC3DModelLines model = Model();
  ASSERT_EQ(model.objects.size(), 9u);
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string name = test::ObjectName(model.objects[i]);
    EXPECT_EQ(model.objects[i],
              (Lines{"OBJECT poly", "name \"" + name + "\"", "numvert 0", "numsurf 0", "kids 0"}));
  }
}

// An outside part of five triangles takes fifteen slots, and the object shows all of them.
TEST_F(AC3DWriter, TheGoodEdgeTrisObjectShowsEveryTriangleOfALargerEntry) {
  run.gen.flags.DebugOutput = true;
  const VertexColumn a = Vertex("-89.000000000", "33.000000000", "1.000000000");
  const VertexColumn b = Vertex("-88.500000000", "33.000000000", "2.000000000");
  const VertexColumn o = Vertex("-90.000000000", "32.000000000", "3.000000000");
  EdgePartColumns five;
  // Five triangles take 15 slots: a, b and o repeated.
  for (int t = 0; t < 5; ++t) five.insert(five.end(), {a, b, o});
  run.gen.tables.GoodEdgeTris = {five};
  OneTriangleInTheFirstCell();
  WriteAC3DFile(run.gen, run.ctx);

  const test::AC3DModelLines model = Model();
  ASSERT_EQ(model.objects.size(), 9u);
  const Lines& object = model.objects[4];
  ASSERT_EQ(test::ObjectName(object), "GoodEdgeTris");
  // The 19 lines are three before the vertices, 15 vertices and numsurf.
  ASSERT_GE(object.size(), 19u);
  EXPECT_EQ(object[2], "numvert 15");
  // The fifteenth vertex is o at the origin: elevation 3 plus the GoodEdgeTris lift of 6000.
  EXPECT_EQ(object[3 + 14], "0.000000000 0.000000000 6003.000000000");
  EXPECT_EQ(object[3 + 15], "numsurf 5");
  EXPECT_EQ(object.back(), "kids 0");
}

TEST_F(AC3DWriter, TheSecondTileOverwritesAnEarlierModelOfItsName) {
  OneTriangleInTheFirstCell();
  // The earlier file is far longer than the new model. If the writer wrote over it in place, its
  // '#' tail would remain.
  test::WriteFile(run.dir / "Test_DSF2_AC3D.ac", std::string(100000, '#'));
  // Index 1 names file 2 in both the file name and the log.
  run.gen.DSFIndex = 1;
  WriteAC3DFile(run.gen, run.ctx);

  EXPECT_EQ(run.ctx.logLines(), (Lines{"Writing AC3D file 2", "AC3D file 2 = Test_DSF2_AC3D.ac"}));
  const std::string text = test::ReadFile(run.dir / "Test_DSF2_AC3D.ac");
  EXPECT_TRUE(text.starts_with("AC3Db\n"));
  EXPECT_EQ(text.find('#'), std::string::npos);
  EXPECT_FALSE(fs::exists(run.dir / "Test_DSF1_AC3D.ac"));
  // The model goes through a temporary file beside its target, and that file must be gone
  // afterwards.
  EXPECT_FALSE(fs::exists(TemporarySibling((run.dir / "Test_DSF2_AC3D.ac").string())));
  EXPECT_EQ(run.gen.AC3DFileName, "Test_DSF2_AC3D.ac");
}

// A folder stands at the model's name: the complete model cannot be moved there.
TEST_F(AC3DWriter, AModelThatCannotBeWrittenRaises) {
  OneTriangleInTheFirstCell();
  // The model is written, but moving it into place fails on the folder. The log already names the
  // file by then.
  fs::create_directories(run.dir / "Test_DSF1_AC3D.ac");
  EXPECT_THROW(WriteAC3DFile(run.gen, run.ctx), std::runtime_error);
  EXPECT_EQ(run.ctx.logLines().back(), "AC3D file 1 = Test_DSF1_AC3D.ac");
  EXPECT_TRUE(fs::is_directory(run.dir / "Test_DSF1_AC3D.ac"));
  EXPECT_FALSE(fs::exists(TemporarySibling((run.dir / "Test_DSF1_AC3D.ac").string())));
}

// The disk fills up while the model is written (in its header already): the model of an
// earlier run stays as it was, the model cut short is gone, and the error reaches the driver.
TEST_F(AC3DWriter, AFullDiskKeepsTheEarlierModel) {
  OneTriangleInTheFirstCell();
  const fs::path model = run.dir / "Test_DSF1_AC3D.ac";
  test::WriteFile(model, "AC3Db\nan earlier run's model\n");
  {
    // Ten material lines alone pass 256 bytes, so the write fails inside the header. The limit
    // ends with the braces, before the file is read back.
    const test::ScopedFileSizeLimit fullDisk(256);
    EXPECT_THROW(WriteAC3DFile(run.gen, run.ctx), std::runtime_error);
  }
  EXPECT_EQ(run.ctx.logLines(), (Lines{"Writing AC3D file 1", "AC3D file 1 = Test_DSF1_AC3D.ac"}));
  EXPECT_EQ(test::ReadFile(model), "AC3Db\nan earlier run's model\n");
  EXPECT_FALSE(fs::exists(TemporarySibling(model.string())));
}

// The tile index counts from 0 and the file number from 1, so 11 gives DSF12.
TEST(AC3DModelFileName, SceneryNameTileNumberAndSuffix) {
  EXPECT_EQ(AC3DModelFileName("My_Area", 0), "My_Area_DSF1_AC3D.ac");
  EXPECT_EQ(AC3DModelFileName("My_Area", 11), "My_Area_DSF12_AC3D.ac");
}

}  // namespace
}  // namespace qlr
