// The extras of a new-mesh tile: which of them run for which version and options, the X-Plane 9
// overlay copy, and the folders of the two shared packages.

#include "output/overlays_and_excludes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "output/dsf_into_place.h"
#include "output/output_fixtures.h"
#include "output/tool_runner_scope.h"
#include "platform/tool_process.h"
#include "support/dsf_bytes.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<LogEntry>;

// Logged with false as its second field when the default overlay is not copied; the folder cases
// expect it even when only a folder was missing.
constexpr char kMissingWarning[] =
    "The overlay DSF file could not be copied.  It may be missing.  Copy the appropriate file "
    "manually to include the default X-Plane 9 object overlay (forests, buildings, etc.)";

// Stands for DSFTool: notes each command and makes the DSF it is asked for.
class NotingDSFTool : public ToolRunner {
 public:
  // Element 2 of the command is the conversion option ("--text2dsf" here), and a whole DSF is
  // written at element 4 with exit 0, so each conversion succeeds.
  int Run(const Command& command) override {
    commands.push_back(command.at(2).text);
    test::WriteFile(command.at(4).text, test::CompleteDSF(""));
    return 0;
  }
  std::vector<std::string> commands;
};

class OverlaysAndExcludes : public ::testing::Test {
 protected:
  // scope is declared after run and tool, so both are built before it takes them.
  OverlaysAndExcludes() : scope(run.gen, tool) {
    run.Use(test::ExampleGridSettings(2, 1));
    run.gen.settings.cmboMethod = MethodNewMesh;
    run.AddTile(-89, 33);
    // The default overlay path lies under the temporary folder, outside the X-Plane folder, and no
    // file is made here: each test writes it or leaves it missing.
    run.gen.tiles.DSFOverlayFiles = {(run.dir / "Global Scenery/Earth nav data/+30-090/+33-089.dsf").string()};
  }

  fs::path Custom() const { return run.dir / "X-Plane/Custom Scenery"; }
  std::string OverlayRoot() const { return (Custom() / "0QLRoverlays0").string(); }
  fs::path OverlayCopy() const { return Custom() / "0QLRoverlays0/Earth nav data/+30-090/+33-089.dsf"; }
  fs::path DefaultOverlay() const { return run.gen.tiles.DSFOverlayFiles[0]; }

  test::OutputRun run;
  NotingDSFTool tool;
  ToolRunnerScope scope;
};

struct QuietCase {
  const char* name;
  int version;
};

// Every version but 9, whose overlay copy is tested below.
const QuietCase kQuietCases[] = {{"XPlane8", Version8}, {"XPlane10", Version10}, {"XPlane11", Version11}};

class QuietVersions : public OverlaysAndExcludes, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietVersions, WithoutCoverWaterNothingIsDoneOrLogged) {
  run.gen.settings.cmboVersion = GetParam().version;
  // The default overlay exists, so doing nothing is due only to the version and the options.
  test::WriteFile(DefaultOverlay(), "overlay");
  ProcessOverlaysAndExcludes(run.gen, run.ctx);
  EXPECT_TRUE(run.ctx.logEntries().empty());
  EXPECT_FALSE(fs::exists(Custom() / "0QLRoverlays0"));
  EXPECT_FALSE(fs::exists(Custom() / "0QLRexcludes0"));
  EXPECT_TRUE(tool.commands.empty());
}

TEST_P(QuietVersions, WithCoverWaterOnlyTheExclusionIsMade) {
  run.gen.settings.cmboVersion = GetParam().version;
  run.gen.settings.chkCoverWater = true;
  test::WriteFile(DefaultOverlay(), "overlay");
  ProcessOverlaysAndExcludes(run.gen, run.ctx);
  // Only the exclusion runs, and it logs a single line naming tile number 1.
  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Converting new exclude DSF 1", true}}));
  EXPECT_FALSE(fs::exists(Custom() / "0QLRoverlays0"));
  EXPECT_TRUE(fs::exists(Custom() / "0QLRexcludes0/Earth nav data/+30-090/+33-089.dsf"));
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietVersions, ::testing::ValuesIn(kQuietCases),
                         [](const auto& info) { return std::string(info.param.name); });

class XPlane9Overlay : public OverlaysAndExcludes {
 protected:
  XPlane9Overlay() { run.gen.settings.cmboVersion = Version9; }
};

TEST_F(XPlane9Overlay, TheDefaultOverlayIsCopiedWithItsModificationTime) {
  test::WriteFile(DefaultOverlay(), "default overlay bytes");
  // 24 × 400 hours sets the time 400 days back, far from when the copy is written, so a copy that
  // got a fresh time would not match.
  const auto earlier = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time(DefaultOverlay(), earlier);

  ProcessOverlaysAndExcludes(run.gen, run.ctx);
  EXPECT_EQ(run.ctx.logEntries(),
            (Entries{{"Copying overlay DSF 1", true}, {"QLR overlay path = " + OverlayRoot(), false}}));
  EXPECT_EQ(test::ReadFile(OverlayCopy()), "default overlay bytes");
  EXPECT_EQ(fs::last_write_time(OverlayCopy()), earlier);
  // The copy goes through a temporary name beside its target, and that name must be gone
  // afterwards.
  EXPECT_FALSE(fs::exists(TemporarySibling(OverlayCopy().string())));
  EXPECT_FALSE(fs::exists(Custom() / "0QLRexcludes0")) << "Cover Water is off";
  EXPECT_TRUE(tool.commands.empty());
}

TEST_F(XPlane9Overlay, ACopyOfAnEarlierRunIsLeftAlone) {
  test::WriteFile(DefaultOverlay(), "newer default overlay");
  // A copy already exists and differs from the newer default; it must survive unchanged.
  test::WriteFile(OverlayCopy(), "copy of an earlier run");
  ProcessOverlaysAndExcludes(run.gen, run.ctx);
  EXPECT_EQ(run.ctx.logEntries(),
            (Entries{{"Copying overlay DSF 1", true}, {"QLR overlay path = " + OverlayRoot(), false}}));
  EXPECT_EQ(test::ReadFile(OverlayCopy()), "copy of an earlier run");
}

TEST_F(XPlane9Overlay, AMissingDefaultOverlayIsReportedAfterThePathAndTheRunGoesOn) {
  run.gen.settings.chkCoverWater = true;
  // The default overlay is never written, so the copy fails; the warning follows the path line,
  // and the exclusion still converts, calling DSFTool once.
  ProcessOverlaysAndExcludes(run.gen, run.ctx);
  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Copying overlay DSF 1", true},
                                           {"QLR overlay path = " + OverlayRoot(), false},
                                           {kMissingWarning, false},
                                           {"Converting new exclude DSF 1", true}}));
  EXPECT_FALSE(fs::exists(OverlayCopy()));
  EXPECT_FALSE(fs::exists(TemporarySibling(OverlayCopy().string())));
  EXPECT_EQ(tool.commands, std::vector<std::string>{"--text2dsf"});
}

struct FolderCase {
  const char* name;
  bool coverWater;
  const char* fileInTheWay;  // under "Custom Scenery"; empty: the folder "Custom Scenery" is missing
  // An '@' in a line stands for the Custom Scenery path and is replaced in the test.
  Entries expected;
};

// Each failed folder is logged and the next level is still tried; where the overlay copy fails the
// warning follows, and in the last case the overlay goes through but the exclusion's DSF folder
// cannot be made.
const FolderCase kFolderCases[] = {
    {"OverlayWithoutCustomScenery", false, "",
     {{"Copying overlay DSF 1", true},
      {"Failed to create overlay directory", true},
      {"Failed to create overlay Earth nav data directory", true},
      {"Failed to create overlay DSF directory", true},
      {"QLR overlay path = @/0QLRoverlays0", false},
      {kMissingWarning, false}}},
    {"OverlayEarthNavDataIsAFile", false, "0QLRoverlays0/Earth nav data",
     {{"Copying overlay DSF 1", true},
      {"Failed to create overlay Earth nav data directory", true},
      {"Failed to create overlay DSF directory", true},
      {"QLR overlay path = @/0QLRoverlays0", false},
      {kMissingWarning, false}}},
    {"ExcludesWithoutCustomScenery", true, "",
     {{"Copying overlay DSF 1", true},
      {"Failed to create overlay directory", true},
      {"Failed to create overlay Earth nav data directory", true},
      {"Failed to create overlay DSF directory", true},
      {"QLR overlay path = @/0QLRoverlays0", false},
      {kMissingWarning, false},
      {"Failed to create excludes directory", true},
      {"Failed to create exclude Earth nav data directory", true},
      {"Failed to create exclude DSF directory", true}}},
    {"ExcludesTenDegreeFolderIsAFile", true, "0QLRexcludes0/Earth nav data/+30-090",
     {{"Copying overlay DSF 1", true},
      {"QLR overlay path = @/0QLRoverlays0", false},
      {"Failed to create exclude DSF directory", true}}},
};

class PackageFolders : public XPlane9Overlay, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(PackageFolders, FailuresAreLoggedInOrderAndTheExclusionEndsWithoutItsFolder) {
  const FolderCase& c = GetParam();
  run.gen.settings.chkCoverWater = c.coverWater;
  test::WriteFile(DefaultOverlay(), "overlay");
  // An empty path removes Custom Scenery itself; otherwise a plain file takes the place of a
  // folder.
  if (std::string(c.fileInTheWay).empty()) {
    fs::remove_all(Custom());
  } else {
    test::WriteFile(Custom() / c.fileInTheWay, "a file where a folder belongs");
  }

  ProcessOverlaysAndExcludes(run.gen, run.ctx);
  Entries expected = c.expected;
  for (LogEntry& entry : expected) {
    // Only the first '@' of each line is replaced, which is enough for these entries.
    if (const auto at = entry.text.find('@'); at != std::string::npos) entry.text.replace(at, 1, Custom().string());
  }
  EXPECT_EQ(run.ctx.logEntries(), expected);
  // In every case here the exclusion stops before DSFTool, either because Cover Water is off or
  // because its folder is missing.
  EXPECT_TRUE(tool.commands.empty()) << "no exclusion DSF without its folder";
}

INSTANTIATE_TEST_SUITE_P(Cases, PackageFolders, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
