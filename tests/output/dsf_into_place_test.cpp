// Making a DSF beside the one already there and moving it into place only on success.

#include "output/dsf_into_place.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/dsf_bytes.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;

// Stands for DSFTool: writes the given bytes (or nothing) to the output and exits as told.
class ScriptedDSFTool : public ToolRunner {
 public:
  // Takes the fifth element of the command as the output file, so the conversion's command must
  // have at least five elements or at() throws.
  int Run(const Command& command) override {
    ++runs;
    if (writes) test::WriteFile(command.at(4).text, bytes);
    return status;
  }

  int status = 0;
  bool writes = true;
  // Defaults describe a good run: exit 0 and a complete DSF written.
  std::string bytes = test::CompleteDSF("new");
  int runs = 0;
};

struct ConversionCase {
  const char* name;
  int status;
  bool writes;
  std::string bytes;
  bool succeeds;
};

class ConvertTextToDSFCases : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertTextToDSFCases, KeepsOnlyAGoodResult) {
  const ConversionCase& c = GetParam();
  test::TempDir dir;
  const std::string dsf = (dir.path() / "+33-089.dsf").string();
  // The sibling is filled with leftovers first, so a failed conversion must remove it, not leave a
  // stale file that looks like a result.
  const std::string temp = TemporarySibling(dsf);
  test::WriteFile(dsf, "XPLNEDSF earlier run");
  test::WriteFile(temp, "left over from an interrupted run");
  ScriptedDSFTool tool;
  tool.status = c.status;
  tool.writes = c.writes;
  tool.bytes = c.bytes;

  EXPECT_EQ(ConvertTextToDSF(tool, "DSFTool.exe", dsf + ".txt", temp), c.succeeds);
  // The tool is run exactly once, with no retry after a failure.
  EXPECT_EQ(tool.runs, 1);
  EXPECT_EQ(fs::exists(temp), c.succeeds);
  if (c.succeeds) {
    EXPECT_EQ(test::ReadFile(temp), c.bytes);
  }
  // The destination is never touched by the conversion itself.
  EXPECT_EQ(test::ReadFile(dsf), "XPLNEDSF earlier run");
}

// Exit 0 alone is not enough: an empty, garbage, cut-short or lower-case signature file fails as
// well.
INSTANTIATE_TEST_SUITE_P(
    Results, ConvertTextToDSFCases,
    ::testing::Values(ConversionCase{"Success", 0, true, test::CompleteDSF("new"), true},
                      ConversionCase{"NonZeroExit", 1, true, test::CompleteDSF("new"), false},
                      ConversionCase{"NoFileWritten", 0, false, "", false},
                      ConversionCase{"EmptyFileWritten", 0, true, "", false},
                      ConversionCase{"GarbageWritten", 0, true, "this is not a DSF", false},
                      ConversionCase{"ShorterThanTheSignature", 0, true, "XPLNEDS", false},
                      ConversionCase{"SignatureInLowerCase", 0, true, "xplnedsf new", false}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST(MoveIntoPlace, ReplacesTheDestinationInOneStep) {
  test::TempDir dir;
  const std::string dsf = (dir.path() / "tile.dsf").string();
  test::WriteFile(dsf, "old");
  test::WriteFile(TemporarySibling(dsf), "new");

  // The sibling takes the destination's place and is gone afterwards.
  MoveIntoPlace(TemporarySibling(dsf), dsf);

  EXPECT_EQ(test::ReadFile(dsf), "new");
  EXPECT_FALSE(fs::exists(TemporarySibling(dsf)));
}

TEST(MoveIntoPlace, ThrowsNamingTheFilesAndKeepsTheDestination) {
  test::TempDir dir;
  const std::string dsf = (dir.path() / "tile.dsf").string();
  test::WriteFile(dsf, "old");
  try {
    // The source does not exist, so the move must throw and leave "old" in place.
    MoveIntoPlace((dir.path() / "missing").string(), dsf);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("tile.dsf"), std::string::npos);
  }
  EXPECT_EQ(test::ReadFile(dsf), "old");
}

}  // namespace
}  // namespace qlr
