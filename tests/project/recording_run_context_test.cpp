/*
 * Tests RecordingRunContext, a run context that records each call as a RecordedEvent instead of
 * showing it. Log lines keep their status flag, and a flagged line becomes the status text,
 * shortened as StatusText does. The simulated progress bar holds its position between zero and the
 * maximum. CheckInputs copies the window's settings and paths into a Generation and validates
 * them, and ApplyInputFile reads a batch file into the window, so the tests check both the results
 * and the order and kinds of the recorded events.
 */
#include "project/recording_run_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/program_state.h"
#include "project/project_fixtures.h"

namespace qlr {
namespace {

using Kind = RecordedEvent::Kind;

TEST(RecordingRunContextTest, KeepsLogLinesInOrderWithTheirStatusFlag) {
  RecordingRunContext ctx;
  // LogMessage with false only logs; AddMessage with true also sets the status line, and
  // statusLines lists only the flagged lines.
  ctx.LogMessage("first", false);
  ctx.AddMessage("second", true);
  // 91 characters but not flagged, so the status stays "second" and no shortening applies.
  ctx.LogMessage(std::string(91, 'x'), false);
  EXPECT_EQ(ctx.logLines(), (std::vector<std::string>{"first", "second", std::string(91, 'x')}));
  EXPECT_EQ(ctx.statusLines(), std::vector<std::string>{"second"});
  EXPECT_EQ(ctx.status(), "second") << "a line without status keeps the status line";

  const std::string longText = std::string(50, 'a') + std::string(50, 'b');
  // 100 characters flagged for status: the status keeps 44 leading and 43 trailing characters
  // around "...", 90 in all.
  ctx.LogMessage(longText, true);
  EXPECT_EQ(ctx.status(), std::string(44, 'a') + "..." + std::string(43, 'b'));
  EXPECT_EQ(ctx.logLines().back(), longText) << "the log keeps the full text";
}

TEST(RecordingRunContextTest, SimulatesTheProgressBar) {
  RecordingRunContext ctx;
  // Position 5, maximum 10, step 3.
  ctx.SetupProgress(5, 10, 3);
  EXPECT_EQ(ctx.progressPosition(), 5);
  ctx.StepProgress();
  EXPECT_EQ(ctx.progressPosition(), 8);
  ctx.StepProgress();
  // 8 + 3 = 11 is held at the maximum of 10.
  EXPECT_EQ(ctx.progressPosition(), 10) << "held at the maximum";
  ctx.StepProgress();
  EXPECT_EQ(ctx.progressPosition(), 10);

  // The position is set before the maximum, so it is held by the old maximum first.
  ctx.SetupProgress(50, 99, 1);
  // Position 50 was held at the old maximum of 10 before the maximum became 99.
  EXPECT_EQ(ctx.progressPosition(), 10);
  EXPECT_EQ(ctx.progressMaximum(), 99);
  EXPECT_EQ(ctx.progressStep(), 1);
  // A position of -4 is held at 0, and the step of -2 would go below it, so the position stays 0.
  ctx.SetupProgress(-4, 5, -2);
  EXPECT_EQ(ctx.progressPosition(), 0);
  ctx.StepProgress();
  EXPECT_EQ(ctx.progressPosition(), 0) << "held at the minimum";
  // stepCount counts every StepProgress call, including those held at a limit: 3 + 1 = 4.
  EXPECT_EQ(ctx.stepCount(), 4);

  // Three setups and four steps: seven events, in call order.
  ASSERT_EQ(ctx.events().size(), 7u);
  EXPECT_EQ(ctx.events()[0].kind, Kind::SetupProgress);
  EXPECT_EQ(ctx.events()[0].position, 5);
  EXPECT_EQ(ctx.events()[0].maximum, 10);
  EXPECT_EQ(ctx.events()[0].step, 3);
  EXPECT_EQ(ctx.events()[1].kind, Kind::StepProgress);
}

TEST(RecordingRunContextTest, CheckInputsCopiesTheWindowIntoTheRunAndValidates) {
  test::ToolSetup tools;
  RecordingRunContext ctx;
  ctx.settings = test::ValidSettings();
  ctx.paths = tools.paths();
  Generation gen;
  // CheckInputs returns the result and also stores it in gen.flags.InputsValid and in the context.
  EXPECT_TRUE(ctx.CheckInputs(gen));
  EXPECT_TRUE(gen.flags.InputsValid);
  EXPECT_TRUE(ctx.inputsValid());
  EXPECT_EQ(gen.settings, ctx.settings);
  EXPECT_EQ(gen.paths, ctx.paths);

  // A blank X-Plane path makes the second check fail.
  ctx.paths.XPlanePath.clear();
  EXPECT_FALSE(ctx.CheckInputs(gen));
  EXPECT_FALSE(gen.flags.InputsValid);
  EXPECT_FALSE(ctx.inputsValid());
  // The blank path is still copied into the run.
  EXPECT_EQ(gen.paths.XPlanePath, "");
  // Two CheckInputs events, then the failure message, logged with its status flag set.
  ASSERT_EQ(ctx.events().size(), 3u);
  EXPECT_EQ(ctx.events()[1].kind, Kind::CheckInputs);
  EXPECT_EQ(ctx.events()[2].kind, Kind::Log);
  EXPECT_TRUE(ctx.events()[2].showStatus);
  // rfind with a start of 0 finds the text only as a prefix of the message.
  EXPECT_EQ(ctx.events()[2].text.rfind("You have left a path blank", 0), 0u);
}

TEST(RecordingRunContextTest, ApplyInputFileReadsIntoTheWindow) {
  test::TempDir dir;
  const std::string file = (dir / "batch1.txt").string();
  // A file with a Paths and a Names section; both sections are read into the window.
  test::WriteFile(file, "[Paths]\nXplane = /x\n[Names]\nScenery = Batch\n");
  RecordingRunContext ctx;
  ctx.ApplyInputFile(file);
  EXPECT_EQ(ctx.settings.txtSceneryName, "Batch");
  EXPECT_EQ(ctx.paths.XPlanePath, "/x");
  // The ApplyInputFile event with the file name, then its two log lines.
  ASSERT_EQ(ctx.events().size(), 3u);
  EXPECT_EQ(ctx.events()[0].kind, Kind::ApplyInputFile);
  EXPECT_EQ(ctx.events()[0].text, file);
  EXPECT_EQ(ctx.logEntries(), (std::vector<LogEntry>{{"Reading input file " + file, false},
                                                     {"Input file read", true}}));

  // An empty line of a batch file reads nothing: the previous settings run again.
  ctx.clearEvents();
  // The empty name still records its event but logs nothing and keeps the settings.
  ctx.ApplyInputFile("");
  EXPECT_EQ(ctx.settings.txtSceneryName, "Batch");
  EXPECT_EQ(ctx.events().size(), 1u);
  EXPECT_TRUE(ctx.logLines().empty());
}

}  // namespace
}  // namespace qlr
