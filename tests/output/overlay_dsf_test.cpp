// The overlay DSF step of a draped-polygon run: the text beside the tile's DSF, DSFTool's
// conversion under a temporary name, the removal of the text, and the report of a conversion that
// made no whole DSF (nothing, something that is no DSF, a DSF cut short or with a wrong digest),
// which leaves a DSF of an earlier run as it was.

#include "output/overlay_dsf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "output/dsf_into_place.h"
#include "output/output_fixtures.h"
#include "output/overlay_dsf_text.h"
#include "output/tool_runner_scope.h"
#include "platform/tool_process.h"
#include "support/dsf_bytes.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<LogEntry>;

// Stands for DSFTool: keeps each command and the text it was given, and makes (or not) the DSF.
class FakeDSFTool : public ToolRunner {
 public:
  int Run(const Command& command) override {
    commands.push_back(CommandLineText(command));
    textAtRun = test::ReadFile(command.at(3).text);
    if (writesDSF) test::WriteFile(command.at(4).text, dsf);
    return status;
  }

  int status = 0;
  bool writesDSF = true;
  std::string dsf = test::CompleteDSF("new");  // what it writes
  std::vector<std::string> commands;
  std::string textAtRun;
};

class OverlayDSF : public ::testing::Test {
 protected:
  OverlayDSF() : scope(run.gen, tool) {
    run.Use(test::ExampleGridSettings(2, 1));
    run.AddTile(-90, 33);
    run.AddTile(-89, 33);
    run.gen.DSFIndex = 1;
    run.gen.DefLines = {"POLYGON_DEF polygons/Test_1_1.pol", "POLYGON_DEF polygons/Test_2_1.pol"};
    run.gen.paths.DSFToolPath = "/opt/dsf tool/DSFTool.exe";
  }

  std::string Base() const { return (run.SceneryFolder() / "Earth nav data/+30-090/+33-089").string(); }

  test::OutputRun run;
  FakeDSFTool tool;
  ToolRunnerScope scope;
};

TEST_F(OverlayDSF, WritesConvertsAndRemovesTheText) {
  WriteNewOverlayDSF(run.gen, run.ctx);

  const std::string text = Base() + ".newdsf.txt";
  const std::string dsf = Base() + ".dsf";
  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Writing new overlay DSF 2", true},
                                           {"Converting new overlay DSF 2", true},
                                           {"New overlay DSF 2 = " + dsf, true}}));
  EXPECT_EQ(tool.commands, std::vector<std::string>{"wine \"/opt/dsf tool/DSFTool.exe\" --text2dsf \"" +
                                                    text + "\" \"" + dsf + ".quillmere-new\""});
  std::string expected;
  for (const std::string& line : OverlayDSFText(run.gen, text)) expected += line + "\n";
  EXPECT_EQ(tool.textAtRun, expected);
  EXPECT_FALSE(fs::exists(text));
  EXPECT_EQ(test::ReadFile(dsf), test::CompleteDSF("new"));
  EXPECT_FALSE(fs::exists(TemporarySibling(dsf)));
}

struct ConversionCase {
  std::string name;
  int status;
  bool writesDSF;
  bool debugOutput;
  bool reported;
  std::string dsf = test::CompleteDSF("new");  // what DSFTool writes
};

// A DSFTool that exits 0 after writing something that is no whole DSF fails as one that writes
// none: on a full disk it leaves a DSF cut short.
std::vector<ConversionCase> ConversionCases() {
  std::vector<ConversionCase> cases = {
      {"Refused", 1, false, false, true},
      {"ExitsWithAnErrorAfterWriting", 2, true, false, true},
      {"ExitsCleanlyWithoutADSF", 0, false, false, true},
      {"ExitsCleanlyWritingGarbage", 0, true, false, true, "this is not a DSF"},
      {"ExitsCleanlyWritingAShortFile", 0, true, false, true, "XPLNE"},
      {"SucceedsInDebugOutputMode", 0, true, true, false},
      {"RefusedInDebugOutputMode", 1, false, true, true},
  };
  for (test::BrokenDSF& broken : test::BrokenDSFs()) {
    cases.push_back({"ExitsCleanlyWritingA" + broken.name, 0, true, false, true, broken.bytes});
  }
  return cases;
}

class OverlayConversion : public OverlayDSF, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(OverlayConversion, NoDSFIsReportedTheEarlierDSFStaysAndTheTextGoesInEveryMode) {
  const ConversionCase& c = GetParam();
  const std::string dsf = Base() + ".dsf";
  test::WriteFile(dsf, "XPLNEDSF of an earlier run");
  tool.status = c.status;
  tool.writesDSF = c.writesDSF;
  tool.dsf = c.dsf;
  run.gen.flags.DebugOutput = c.debugOutput;
  WriteNewOverlayDSF(run.gen, run.ctx);

  Entries expected{{"Writing new overlay DSF 2", true},
                   {"Converting new overlay DSF 2", true},
                   {"New overlay DSF 2 = " + Base() + ".dsf", true}};
  if (c.reported) expected.push_back({"  An error occurred while converting new overlay DSF 2", true});
  EXPECT_EQ(run.ctx.logEntries(), expected);
  EXPECT_FALSE(fs::exists(Base() + ".newdsf.txt"));
  EXPECT_EQ(test::ReadFile(dsf), c.reported ? "XPLNEDSF of an earlier run" : test::CompleteDSF("new"));
  EXPECT_FALSE(fs::exists(TemporarySibling(dsf)));
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayConversion, ::testing::ValuesIn(ConversionCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(OverlayDSF, TextThatCannotBeWrittenEndsTheStepBeforeDSFTool) {
  fs::remove_all(run.dir / "X-Plane/Custom Scenery");
  EXPECT_THROW(WriteNewOverlayDSF(run.gen, run.ctx), std::runtime_error);
  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Failed to create scenery directory", true},
                                           {"Failed to create Earth nav data directory", true},
                                           {"Failed to create DSF texture directory", true},
                                           {"Failed to create DSF folder directory", true},
                                           {"Writing new overlay DSF 2", true}}));
  EXPECT_TRUE(tool.commands.empty());
}

}  // namespace
}  // namespace qlr
