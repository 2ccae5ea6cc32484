// Which ".raw" files the new-mesh clean-up of a tile deletes from a folder of the user's
// installation: DSFTool's rasters of that tile's text, and nothing of other tiles or programs.

#include "mesh/kept_dsf_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

struct RasterNameCase {
  const char* name;
  const char* file;
  bool deleted;
};

// The clean-up is for the tile "+47-122.dsf"; the folder also holds the tile "+47-123.dsf" and
// a folder "+47-124.dsf".
const RasterNameCase kRasterNameCases[] = {
    {"ElevationRasterOfTheTile", "+47-122.dsf.txt.elevation.raw", true},
    {"OtherRasterOfTheTile", "+47-122.dsf.txt.sea_level.raw", true},
    {"RasterNameWithDots", "+47-122.dsf.txt.a.b.raw", true},
    // A debug output run kept this tile's text, which names its raster for the tile's own turn.
    {"RasterOfAnotherTileOfTheFolder", "+47-123.dsf.txt.elevation.raw", false},
    {"RasterOfATileThatIsNotThere", "+46-122.dsf.txt.elevation.raw", false},
    {"RasterBesideAFolderNamedLikeATile", "+47-124.dsf.txt.elevation.raw", false},
    {"RasterOfATileNameThatBeginsLikeTheTile", "+47-122.dsf.bak.dsf.txt.elevation.raw", false},
    {"TextWithoutRasterName", "+47-122.dsf.txt.raw", false},
    {"NoTextPart", "+47-122.dsf.elevation.raw", false},
    {"OtherProgramsRaw", "heightmap.raw", false},
    {"OtherProgramsRawNamedAfterATile", "+47-122.raw", false},
    {"TileNameNotAtTheStart", "copy of +47-122.dsf.txt.elevation.raw", false},
    {"UpperCaseExtension", "+47-122.dsf.txt.elevation.RAW", false},
    {"RawNotAtTheEnd", "+47-122.dsf.txt.elevation.raw.bak", false},
    {"TheTileText", "+47-122.dsf.txt", false},
    {"TheTile", "+47-122.dsf", false},
};

class RasterNames : public ::testing::TestWithParam<RasterNameCase> {
 protected:
  RasterNames() {
    test::WriteFile(dir / "+47-122.dsf", "XPLNEDSF");
    test::WriteFile(dir / "+47-123.dsf", "XPLNEDSF");
    fs::create_directory(dir / "+47-124.dsf");
  }
  test::TempDir dir;
};

TEST_P(RasterNames, OnlyDSFToolsRastersOfTheTilesTextAreDeleted) {
  const RasterNameCase& c = GetParam();
  test::WriteFile(dir / c.file, "bytes");
  DeleteTileRasterFiles((dir / "+47-122.dsf").string());
  EXPECT_EQ(fs::exists(dir / c.file), !c.deleted);
  EXPECT_TRUE(fs::exists(dir / "+47-122.dsf"));
  EXPECT_TRUE(fs::exists(dir / "+47-123.dsf"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RasterNames, ::testing::ValuesIn(kRasterNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RasterCleanupFolder, AFolderNamedLikeARasterStays) {
  test::TempDir dir;
  test::WriteFile(dir / "+47-122.dsf", "XPLNEDSF");
  fs::create_directory(dir / "+47-122.dsf.txt.elevation.raw");
  DeleteTileRasterFiles((dir / "+47-122.dsf").string());
  EXPECT_TRUE(fs::is_directory(dir / "+47-122.dsf.txt.elevation.raw"));
}

TEST(RasterCleanupFolder, ATileNamedWithoutFolderIsLookedForInTheWorkingFolder) {
  test::TempDir dir;
  test::WriteFile(dir / "+47-122.dsf.txt.elevation.raw", "bytes");
  test::WriteFile(dir / "+47-123.dsf.txt.elevation.raw", "bytes");
  const test::ScopedChdir chdir(dir.path());
  DeleteTileRasterFiles("+47-122.dsf");
  EXPECT_FALSE(fs::exists(dir / "+47-122.dsf.txt.elevation.raw"));
  EXPECT_TRUE(fs::exists(dir / "+47-123.dsf.txt.elevation.raw"));
}

TEST(RasterCleanupFolder, AMissingFolderIsPassedOver) {
  test::TempDir dir;
  EXPECT_NO_THROW(DeleteTileRasterFiles((dir / "missing" / "+47-122.dsf").string()));
}

}  // namespace
}  // namespace qlr
