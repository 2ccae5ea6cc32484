// The sample input and batch files fit the installation that the generator writes by default.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "sample_xplane/sample_installation.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

// Folder of sample files under the source tree, fixed at build time through QUILLMERE_SOURCE_DIR.
const fs::path kSample = fs::path(QUILLMERE_SOURCE_DIR) / "sample";

// Strips spaces only, not tabs: "  a b " gives "a b", and a line of spaces gives an empty string.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// section/key -> value of an input file.
std::map<std::string, std::string> Keys(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::string section;
  for (const std::string& line : test::ReadLines(file)) {
    if (!line.empty() && line.front() == '[') section = line;
    const auto equals = line.find('=');
    if (equals != std::string::npos) keys[section + Trim(line.substr(0, equals))] = Trim(line.substr(equals + 1));
  }
  return keys;
}

TEST(SampleFiles, InputFileLeavesThePathsToThePathsFileAndSpansTwoTilesOfTheDefaultInstallation) {
  const fs::path input = kSample / "quillmere-sample.txt";
  EXPECT_EQ(test::ReadLines(input).front(), "#### Quillmere Input File - v1.5 ####");
  // Not const because operator[] is used below: it inserts an empty value for a missing key, which
  // is why presence is asserted before the empty check.
  auto keys = Keys(input);
  for (const char* path : {"[Paths]Xplane", "[Paths]DSFTool", "[Paths]7zip"}) {
    ASSERT_TRUE(keys.count(path)) << path;
    EXPECT_EQ(keys[path], "") << path;
  }
  EXPECT_EQ(keys["[InitCoords]CoordsType"], "EA");
  EXPECT_EQ(keys["[Other]Version"], "11");

  const double west = std::stod(keys["[InitCoords]LonWest"]);
  const double east = std::stod(keys["[InitCoords]LonEast"]);
  const double south = std::stod(keys["[InitCoords]LatSouth"]);
  const double north = std::stod(keys["[InitCoords]LatNorth"]);
  const sample::SampleOptions defaults;
  // Tiles are whole degrees: for instance LonWest -89.5 and LonEast -88.5 floor to -90 and -89,
  // two tiles; the default east and north bounds lie one past the last tile's floor.
  EXPECT_EQ(std::floor(east) - std::floor(west) + 1, 2) << "two tiles from west to east";
  EXPECT_EQ(std::floor(north), std::floor(south)) << "one row of tiles";
  EXPECT_EQ(defaults.west, std::floor(west));
  EXPECT_EQ(defaults.east, std::floor(east) + 1);
  EXPECT_EQ(defaults.south, std::floor(south));
  EXPECT_EQ(defaults.north, std::floor(north) + 1);
  EXPECT_EQ(defaults.version, 11);
}

// The new-mesh sample differs from the draped-polygon one only in its name, its method and its
// area: the western tile alone, so one tile is rebuilt.
TEST(SampleFiles, NewMeshInputRebuildsTheWesternTile) {
  auto drapedKeys = Keys(kSample / "quillmere-sample.txt");
  auto meshKeys = Keys(kSample / "quillmere-sample-mesh.txt");
  EXPECT_EQ(meshKeys["[Other]Method"], "1");
  EXPECT_EQ(meshKeys["[Names]Scenery"], "QuillmereSampleMesh");
  const sample::SampleOptions defaults;
  // Both west and east floor to the default west, so the area stays within one tile.
  EXPECT_EQ(std::floor(std::stod(meshKeys["[InitCoords]LonWest"])), defaults.west);
  EXPECT_EQ(std::floor(std::stod(meshKeys["[InitCoords]LonEast"])), defaults.west);
  for (const char* same : {"[Paths]Xplane", "[Paths]DSFTool", "[Paths]7zip", "[Other]Version",
                           "[InitCoords]LatSouth", "[InitCoords]LatNorth", "[InitCoords]CoordsType"}) {
    // A key missing from both files compares equal, since operator[] makes it empty in each map.
    EXPECT_EQ(meshKeys[same], drapedKeys[same]) << same;
  }
}

TEST(SampleFiles, BatchNamesBothInputFiles) {
  const std::vector<std::string> inputs{"quillmere-sample.txt", "quillmere-sample-mesh.txt"};
  // The batch file must hold exactly these two lines, in this order.
  EXPECT_EQ(test::ReadLines(kSample / "quillmere-sample-batch.txt"), inputs);
  for (const std::string& input : inputs) EXPECT_TRUE(fs::is_regular_file(kSample / input)) << input;
}

}  // namespace
}  // namespace qlr
