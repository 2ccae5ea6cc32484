// The beach-exclusion DSF of a tile: made new, or converted to text, extended and converted back;
// a conversion that fails keeps the earlier file, and one that cannot be read back stops the run
// without touching it. The texts go in every mode.

#include "output/beach_exclusion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "output/dsf_into_place.h"
#include "output/exclusion_dsf_error.h"
#include "output/exclusion_text.h"
#include "output/output_fixtures.h"
#include "output/tool_runner_scope.h"
#include "platform/tool_process.h"
#include "support/dsf_bytes.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<LogEntry>;
using Lines = std::vector<std::string>;

std::string Joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Stands for DSFTool. --dsf2text writes the text it is given (or nothing); --text2dsf keeps the
// text it was given and makes a DSF of it (or writes something else, or nothing), exiting with
// the status it is given.
class FakeDSFTool : public ToolRunner {
 public:
  int Run(const Command& command) override {
    commands.push_back(CommandLineText(command));
    const std::string& output = command.at(4).text;
    if (command.at(2).text == "--dsf2text") {
      if (textOfDSF) test::WriteFile(output, *textOfDSF);
      return 0;
    }
    textGiven = test::ReadFile(command.at(3).text);
    if (writesDSF) test::WriteFile(output, written.value_or(test::CompleteDSF(textGiven)));
    return status;
  }

  std::optional<std::string> textOfDSF;
  int status = 0;
  bool writesDSF = true;
  std::optional<std::string> written;  // what it writes instead of a DSF of the text
  std::vector<std::string> commands;
  std::string textGiven;
};

const Lines kEarlierText{"I",
                         "800",
                         "DSF2TEXT",
                         "# file: earlier",
                         "",
                         "PROPERTY sim/overlay 1",
                         "PROPERTY sim/exclude_bch -89.000000000/33.000000000/-88.800000000/33.200000000",
                         "PROPERTY sim/west -89",
                         "PROPERTY sim/east -88",
                         "PROPERTY sim/north 34",
                         "PROPERTY sim/south 33",
                         "# Result code: 0"};

constexpr char kEarlierDSF[] = "exclusion DSF of earlier runs";

class BeachExclusion : public ::testing::Test {
 protected:
  BeachExclusion() : scope(run.gen, tool) {
    run.Use(test::ExampleGridSettings(2, 1));
    run.gen.settings.cmboMethod = MethodNewMesh;
    run.gen.settings.chkCoverWater = true;
    run.AddTile(-90, 33);
    run.AddTile(-89, 33);
    run.gen.DSFIndex = 1;
    run.gen.paths.DSFToolPath = "/opt/dsf tool/DSFTool.exe";
  }

  std::string Root() const { return (run.dir / "X-Plane/Custom Scenery/0QLRexcludes0").string(); }
  std::string X() const { return Root() + "/Earth nav data/+30-090/+33-089.dsf"; }

  // An exclusion DSF of earlier runs, whose text DSFTool gives back.
  void MakeEarlierDSF(const Lines& text = kEarlierText) {
    test::WriteFile(X(), kEarlierDSF);
    tool.textOfDSF = Joined(text);
  }

  std::string ToDSF(const std::string& from, const std::string& to) const {
    return "wine \"/opt/dsf tool/DSFTool.exe\" --text2dsf \"" + from + "\" \"" + to + "\"";
  }
  std::string ToText(const std::string& from, const std::string& to) const {
    return "wine \"/opt/dsf tool/DSFTool.exe\" --dsf2text \"" + from + "\" \"" + to + "\"";
  }

  // Nothing but the exclusion DSF (when there is one) is left in its folder.
  void ExpectOnlyTheDSFLeft() const {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(fs::path(X()).parent_path())) {
      left.push_back(entry.path().string());
    }
    const std::vector<std::string> onlyX{X()};
    EXPECT_EQ(left, fs::exists(X()) ? onlyX : std::vector<std::string>{});
  }

  test::OutputRun run;
  FakeDSFTool tool;
  ToolRunnerScope scope;
};

struct ModeCase {
  const char* name;
  bool debugOutput;
};

const ModeCase kModeCases[] = {{"Normal", false}, {"DebugOutput", true}};

class ExclusionModes : public BeachExclusion, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ExclusionModes, ANewExclusionDSFIsMadeFromTheThirteenLines) {
  run.gen.flags.DebugOutput = GetParam().debugOutput;
  AddBeachExclusion(run.gen, run.ctx);

  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Converting new exclude DSF 2", true}}));
  EXPECT_EQ(tool.commands, Lines{ToDSF(X() + "new.txt", TemporarySibling(X()))});
  EXPECT_EQ(tool.textGiven, Joined(NewExclusionText(run.gen)));
  EXPECT_EQ(test::ReadFile(X()), test::CompleteDSF(tool.textGiven));
  ExpectOnlyTheDSFLeft();
}

TEST_P(ExclusionModes, AnExistingExclusionDSFIsExtendedAndReplaced) {
  run.gen.flags.DebugOutput = GetParam().debugOutput;
  MakeEarlierDSF();
  AddBeachExclusion(run.gen, run.ctx);

  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Converting exclude DSF 2", true},
                                           {"QLR exclude path = " + Root(), false},
                                           {"Reading exclude DSF 2", true},
                                           {"Converting new exclude DSF 2", true}}));
  EXPECT_EQ(tool.commands, (Lines{ToText(X(), X() + ".txt"), ToDSF(X() + "new.txt", TemporarySibling(X()))}));
  Lines merged = kEarlierText;
  merged.insert(merged.begin() + 6, ExclusionLine(run.gen));
  EXPECT_EQ(tool.textGiven, Joined(merged));
  EXPECT_EQ(run.gen.tables.DSFLines.size(), kEarlierText.size()) << "the step holds the text it read";
  EXPECT_EQ(test::ReadFile(X()), test::CompleteDSF(Joined(merged)));
  ExpectOnlyTheDSFLeft();
}

INSTANTIATE_TEST_SUITE_P(Cases, ExclusionModes, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailedConversionCase {
  std::string name;
  int status;
  bool writesDSF;
  bool earlierDSF;
  std::optional<std::string> written = std::nullopt;  // what DSFTool writes instead of the DSF
};

// A DSFTool that exits 0 after writing something that is no whole DSF fails as one that writes
// none: on a full disk it leaves a DSF cut short, which must not take the place of the
// exclusions of earlier runs.
std::vector<FailedConversionCase> FailedConversionCases() {
  std::vector<FailedConversionCase> cases = {
      {"MergeRefused", 1, false, true},
      {"MergeExitsWithAnErrorAfterWriting", 2, true, true},
      {"MergeExitsCleanlyWithoutADSF", 0, false, true},
      {"MergeExitsCleanlyWritingGarbage", 0, true, true, "this is not a DSF"},
      {"NewRefused", 1, false, false},
      {"NewExitsCleanlyWithoutADSF", 0, false, false},
      {"NewExitsCleanlyWritingGarbage", 0, true, false, "this is not a DSF"},
  };
  for (test::BrokenDSF& broken : test::BrokenDSFs()) {
    cases.push_back({"MergeExitsCleanlyWritingA" + broken.name, 0, true, true, broken.bytes});
  }
  return cases;
}

class FailedExclusionConversion : public BeachExclusion,
                                  public ::testing::WithParamInterface<FailedConversionCase> {};

TEST_P(FailedExclusionConversion, IsReportedAndKeepsTheEarlierDSF) {
  const FailedConversionCase& c = GetParam();
  if (c.earlierDSF) MakeEarlierDSF();
  tool.status = c.status;
  tool.writesDSF = c.writesDSF;
  tool.written = c.written;

  ASSERT_NO_THROW(AddBeachExclusion(run.gen, run.ctx)) << "the run goes on";
  const Entries log = run.ctx.logEntries();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), (LogEntry{"  An error occurred while converting exclude DSF 2", true}));
  EXPECT_EQ(log[log.size() - 2], (LogEntry{"Converting new exclude DSF 2", true}));
  if (c.earlierDSF) {
    EXPECT_EQ(test::ReadFile(X()), kEarlierDSF);
  } else {
    EXPECT_FALSE(fs::exists(X()));
  }
  ExpectOnlyTheDSFLeft();
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedExclusionConversion, ::testing::ValuesIn(FailedConversionCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(BeachExclusion, ADSFThatCannotBeMovedIntoPlaceEndsTheRunWithNothingLeftBehind) {
  fs::create_directories(X() + "/a folder in the way");
  EXPECT_THROW(AddBeachExclusion(run.gen, run.ctx), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(X() + "/a folder in the way"));
  ExpectOnlyTheDSFLeft();
}

struct UnreadableCase {
  const char* name;
  std::optional<std::string> textOfDSF;  // what DSFTool writes; nothing when empty
  bool staleText;                        // a text of an earlier, interrupted run lies beside X
};

const UnreadableCase kUnreadableCases[] = {
    {"NoText", std::nullopt, false},
    {"NoTextBesideAStaleOne", std::nullopt, true},
    {"EmptyText", "", false},
    {"ResultCodeNotZero", "I\n800\nDSF2TEXT\n# Result code: 3\n", false},
    {"ResultLineNotLast", "I\n800\nDSF2TEXT\n# Result code: 0\nPROPERTY sim/overlay 1\n", false},
};

class UnreadableExclusionDSF : public BeachExclusion, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableExclusionDSF, StopsTheRunNamingTheFileAndLeavesItUntouched) {
  const UnreadableCase& c = GetParam();
  MakeEarlierDSF();
  tool.textOfDSF = c.textOfDSF;
  if (c.staleText) test::WriteFile(X() + ".txt", Joined(kEarlierText));

  try {
    AddBeachExclusion(run.gen, run.ctx);
    ADD_FAILURE() << "the run goes on";
  } catch (const ExclusionDSFError& e) {
    EXPECT_NE(std::string(e.what()).find(X()), std::string::npos) << e.what();
  }
  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Converting exclude DSF 2", true},
                                           {"QLR exclude path = " + Root(), false},
                                           {"Reading exclude DSF 2", true}}));
  EXPECT_EQ(tool.commands, Lines{ToText(X(), X() + ".txt")}) << "X is not converted back";
  EXPECT_EQ(test::ReadFile(X()), kEarlierDSF);
  ExpectOnlyTheDSFLeft();
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableExclusionDSF, ::testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
