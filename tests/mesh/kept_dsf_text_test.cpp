// The last line of a DSF text, found by reading only the end of the file (a tile's text runs to
// hundreds of megabytes): line ends of every kind, blank lines after it, and lines and runs of
// blank lines longer than the first part read.

#include "mesh/kept_dsf_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_files.h"

namespace qlr {
namespace {

struct LastLineCase {
  const char* name;
  std::string text;
  std::string last;
};

const std::string kLongLine(100000, 'x');

const LastLineCase kLastLineCases[] = {
    {"LineFeeds", "I\n# Result code: 0\n", "# Result code: 0"},
    {"NoLineEndAfterTheLastLine", "I\n# Result code: 0", "# Result code: 0"},
    {"CarriageReturnLineFeeds", "I\r\n# Result code: 0\r\n", "# Result code: 0"},
    {"CarriageReturns", "I\r# Result code: 0\r", "# Result code: 0"},
    {"BlankLinesAfterIt", "I\n# Result code: 0\n\n \t\n\r\n", "# Result code: 0"},
    {"ItsOwnTrailingBlanksStay", "I\n# Result code: 0 \n", "# Result code: 0 "},
    {"OneLine", "# Result code: 0", "# Result code: 0"},
    {"Empty", "", ""},
    {"OnlyBlankLines", "\n \n\t\n", ""},
    {"ALastLineLongerThanTheFirstPartRead", "I\n" + kLongLine + "\n", kLongLine},
    {"MoreBlankLinesThanTheFirstPartRead", "I\n# Result code: 0" + std::string(200000, '\n'), "# Result code: 0"},
    {"AFileOfOneLongLine", kLongLine + kLongLine, kLongLine + kLongLine},
};

class LastLine : public ::testing::TestWithParam<LastLineCase> {};

TEST_P(LastLine, IsTheLastLineThatIsNotBlank) {
  const LastLineCase& c = GetParam();
  test::TempDir dir;
  const std::string path = (dir / "+33-090.dsf.txt").string();
  test::WriteFile(path, c.text);
  EXPECT_EQ(LastLineWithText(path), c.last);
  EXPECT_EQ(IsWholeDSFText(path), c.last == DSFResultOk);
}

INSTANTIATE_TEST_SUITE_P(Cases, LastLine, ::testing::ValuesIn(kLastLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LastLine, NoTextIsNoWholeText) {
  test::TempDir dir;
  EXPECT_FALSE(IsWholeDSFText((dir / "missing.txt").string()));
  EXPECT_THROW(LastLineWithText((dir / "missing.txt").string()), std::runtime_error);
  EXPECT_FALSE(IsWholeDSFText(dir.str())) << "a folder";
}

}  // namespace
}  // namespace qlr
