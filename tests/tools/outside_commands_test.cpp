// The outside commands as the program runs them, on this machine's stand-ins: 7-Zip unpacking a
// generated tile from where it lies, packing and testing archives, and DSFTool started through
// the wine shim.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dsftool_command.h"
#include "platform/seven_zip_command.h"
#include "platform/tool_process.h"
#include "support/test_files.h"
#include "tools/run_program.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::RunProgram;
using test::TempDir;
using test::ToolPath;

class OutsideCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ProgramResult made = RunProgram(
        ToolPath("make-sample-xplane"),
        {"--output", root.string(), "--triangles", "400", "--west", "-90", "--east", "-89", "--seed", "3"});
    ASSERT_EQ(made.status, 0) << made.output;
    ASSERT_TRUE(fs::is_regular_file(tile));
  }

  TempDir dir;
  const fs::path root = dir / "X Plane 11";
  const fs::path folder = root / "Global Scenery/X-Plane 11 Global Scenery/Earth nav data/+30-090";
  const fs::path tile = folder / "+33-090.dsf";
  ToolProcess runner;
};

TEST_F(OutsideCommands, UnpackConvertPackAndTestAsTheProgramDoes) {
  const std::string packedBytes = ReadFile(tile);
  ASSERT_NE(packedBytes.substr(0, 8), "XPLNEDSF") << "X-Plane 11 tiles are 7z-packed";

  // Unpack: 7-Zip knows the archive by its first bytes, so the tile is unpacked from where it
  // lies, under its ".dsf" name, into a folder of the program's; the tile itself is only read.
  const fs::path unpackFolder = dir / "program" / "quillmere-unpack";
  fs::create_directories(unpackFolder);
  ASSERT_EQ(runner.Run(SevenZipUnpackCommand("7za", unpackFolder.string(), tile.string())), 0);
  const fs::path copy = unpackFolder / "+33-090.dsf";
  ASSERT_EQ(ReadFile(copy).substr(0, 8), "XPLNEDSF");
  EXPECT_EQ(ReadFile(tile), packedBytes);

  // Convert the copy through wine, as the program always starts DSFTool, into the text beside
  // the tile: the raster goes beside the text.
  test::ScopedPathPrepend path(QUILLMERE_TOOLS_DIR);
  ASSERT_EQ(runner.Run(DSFToolCommand(ToolPath("dsftool"), "--dsf2text", copy.string(), tile.string() + ".txt")), 0);
  const std::string text = ReadFile(tile.string() + ".txt");
  EXPECT_EQ(text.substr(text.size() - 17), "# Result code: 0\n");
  EXPECT_EQ(fs::file_size(tile.string() + ".txt.elevation.raw"), 131072u);
  EXPECT_EQ(ReadFile(tile), packedBytes);

  // Back to a DSF in an output folder, then packed with the program's command form.
  const fs::path out = dir / "Custom Scenery" / "Test" / "Earth nav data" / "+30-090";
  fs::create_directories(out);
  const fs::path base = out / "+33-090";
  const std::string dsf = base.string() + ".dsf", archive = base.string() + ".dsf.7z";
  ASSERT_EQ(runner.Run(DSFToolCommand(ToolPath("dsftool"), "--text2dsf", tile.string() + ".txt", dsf)), 0);
  const std::string plain = ReadFile(dsf);
  ASSERT_EQ(runner.Run(SevenZipPackCommand("7za", out.string(), archive, dsf)), 0);

  // 7-Zip's test passes the archive, and fails it once it is cut short (though it still begins
  // like a 7z archive) or is no archive at all.
  EXPECT_EQ(runner.Run(SevenZipTestCommand("7za", archive)), 0);
  const std::string archiveBytes = ReadFile(archive);
  const fs::path cut = dir / "cut.dsf.7z", garbage = dir / "garbage.dsf.7z";
  test::WriteFile(cut, archiveBytes.substr(0, archiveBytes.size() / 2));
  test::WriteFile(garbage, "this is not an archive");
  EXPECT_NE(runner.Run(SevenZipTestCommand("7za", cut.string())), 0);
  EXPECT_NE(runner.Run(SevenZipTestCommand("7za", garbage.string())), 0);

  // The archive holds one file named like the tile, with the same bytes.
  const fs::path check = dir / "check";
  ASSERT_EQ(runner.Run(SevenZipUnpackCommand("7za", check.string(), archive)), 0);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(check)) ++files;
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(ReadFile(check / "+33-090.dsf"), plain);
}

TEST_F(OutsideCommands, AFailedConversionShowsInTheExitStatusThroughWine) {
  test::ScopedPathPrepend path(QUILLMERE_TOOLS_DIR);
  test::WriteFile(dir / "bad.newdsf.txt", "I\n800\nDSF2TEXT\n\nNOT_A_COMMAND\n");
  EXPECT_NE(runner.Run(DSFToolCommand(ToolPath("dsftool"), "--text2dsf", (dir / "bad.newdsf.txt").string(),
                                      (dir / "bad.dsf").string())),
            0);
  EXPECT_FALSE(fs::exists(dir / "bad.dsf"));
}

}  // namespace
}  // namespace qlr
