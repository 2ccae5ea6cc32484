/*
 * Tests ResetForm, which puts every setting except chkLITonly back to its reset value and logs two
 * entries. Also tests UpdateOverlayFlag, which copies the overlay tick box into ProgramFlags and
 * sets PatchFlags to "2" when it is ticked and "1" when it is not.
 */
#include "project/form_reset.h"

#include <gtest/gtest.h>

#include <vector>

#include "project/overlay_flag.h"
#include "project/project_fixtures.h"
#include "project/recording_run_context.h"

namespace qlr {
namespace {

TEST(FormResetTest, PutsEverySettingButLitOnlyToItsResetValue) {
  // Both values of chkLITonly are tried, to show that ResetForm keeps whichever one it is given.
  for (const bool litOnly : {true, false}) {
    Settings s = test::ChangedSettings();
    s.chkLITonly = litOnly;
    RecordingRunContext log;
    ResetForm(s, log);

    // The reset values are the opening values except the image size, one step larger.
    Settings expected;
    // A default Settings holds the opening values. Only the image size index differs from them.
    expected.cmboImageSize = 1;  // "2048"
    expected.chkLITonly = litOnly;
    EXPECT_EQ(s, expected) << "LIT only " << litOnly;
    EXPECT_EQ(ItemText(ImageSizeItems, s.cmboImageSize), "2048");
    EXPECT_FALSE(s.chkHaveLIT);
    EXPECT_EQ(log.logEntries(),
              (std::vector<LogEntry>{{"Resetting form", false}, {"Form reset", true}}));
  }
}

TEST(OverlayFlagTest, FollowsTheTickBox) {
  for (const bool ticked : {true, false}) {
    Settings s;
    s.chkUseOverlays = ticked;
    ProgramFlags flags;
    // Both flags start wrong, so the test fails unless UpdateOverlayFlag writes each of them.
    flags.UseOverlays = !ticked;
    flags.PatchFlags = "x";
    UpdateOverlayFlag(s, flags);
    EXPECT_EQ(flags.UseOverlays, ticked);
    EXPECT_EQ(flags.PatchFlags, ticked ? "2" : "1");
  }
}

}  // namespace
}  // namespace qlr
