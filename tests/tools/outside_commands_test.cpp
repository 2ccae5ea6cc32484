// The outside commands as the program runs them, on this machine's stand-ins: 7-Zip unpacking and
// packing a generated tile, and DSFTool started through the wine shim.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

  Command Dsftool(const char* direction, const fs::path& in, const fs::path& out) const {
    return {{"wine", false}, {ToolPath("dsftool"), true}, {direction, false}, {in.string(), true}, {out.string(), true}};
  }

  TempDir dir;
  const fs::path root = dir / "X Plane 11";
  const fs::path folder = root / "Global Scenery/X-Plane 11 Global Scenery/Earth nav data/+30-090";
  const fs::path tile = folder / "+33-090.dsf";
  ToolProcess runner;
};

TEST_F(OutsideCommands, UnpackConvertAndPackAsTheProgramDoes) {
  const std::string packedBytes = ReadFile(tile);
  ASSERT_NE(packedBytes.substr(0, 8), "XPLNEDSF") << "X-Plane 11 tiles are 7z-packed";

  // Unpack: the tile takes the name .dsf.7z, 7-Zip extracts it under its own name.
  fs::rename(tile, tile.string() + ".7z");
  Command unpack = {{"7za", true}, {"e", false}, {"-o" + folder.string(), true}, {tile.string() + ".7z", true}};
  ASSERT_EQ(runner.Run(unpack), 0);
  ASSERT_EQ(ReadFile(tile).substr(0, 8), "XPLNEDSF");

  // Convert through wine, as the program always starts DSFTool.
  test::ScopedPathPrepend path(QUILLMERE_TOOLS_DIR);
  ASSERT_EQ(runner.Run(Dsftool("--dsf2text", tile, tile.string() + ".txt")), 0);
  const std::string text = ReadFile(tile.string() + ".txt");
  EXPECT_EQ(text.substr(text.size() - 17), "# Result code: 0\n");
  EXPECT_EQ(fs::file_size(tile.string() + ".txt.elevation.raw"), 131072u);
  fs::remove(tile);
  fs::rename(tile.string() + ".7z", tile);
  EXPECT_EQ(ReadFile(tile), packedBytes);

  // Back to a DSF in an output folder, then packed with the program's command form.
  const fs::path out = dir / "Custom Scenery" / "Test" / "Earth nav data" / "+30-090";
  fs::create_directories(out);
  const fs::path base = out / "+33-090";
  ASSERT_EQ(runner.Run(Dsftool("--text2dsf", tile.string() + ".txt", base.string() + ".dsf")), 0);
  const std::string plain = ReadFile(base.string() + ".dsf");
  Command pack = {{"7za", true}, {"a", false}, {"-o" + out.string(), true}, {base.string() + ".dsf.7z", true},
                  {base.string() + ".dsf", true}};
  ASSERT_EQ(runner.Run(pack), 0);

  // The archive holds one file named like the tile, with the same bytes.
  const fs::path check = dir / "check";
  Command extract = {{"7za", true}, {"e", false}, {"-o" + check.string(), true}, {base.string() + ".dsf.7z", true}};
  ASSERT_EQ(runner.Run(extract), 0);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(check)) ++files;
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(ReadFile(check / "+33-090.dsf"), plain);
}

TEST_F(OutsideCommands, AFailedConversionShowsInTheExitStatusThroughWine) {
  test::ScopedPathPrepend path(QUILLMERE_TOOLS_DIR);
  test::WriteFile(dir / "bad.newdsf.txt", "I\n800\nDSF2TEXT\n\nNOT_A_COMMAND\n");
  EXPECT_NE(runner.Run(Dsftool("--text2dsf", dir / "bad.newdsf.txt", dir / "bad.dsf")), 0);
  EXPECT_FALSE(fs::exists(dir / "bad.dsf"));
}

}  // namespace
}  // namespace qlr
