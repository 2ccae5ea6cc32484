/*
 * Tests how TextLines splits text at LF, CR LF or a lone CR, the byte count it reports, which runs
 * of lines it can hand out as one LF-ended piece, and how it loads a file. Each case loads a fresh
 * TextLines and compares what Lines copies out of it with the expected strings.
 */
#include "project/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/test_files.h"

namespace qlr {
namespace {

// Copies each line, by index from 0 up to size(), into an owned string, so that a whole split is
// checked with one EXPECT_EQ against the expected vector.
std::vector<std::string> Lines(const TextLines& lines) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size(); ++i) out.emplace_back(lines[i]);
  return out;
}

// One split case: a label printed on failure, the input bytes, and the lines expected from them.
struct LinesCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

TEST(TextLinesTest, AcceptsEveryLineEnd) {
  // A final line end closes the last line and does not open an empty one: "I\n800\n\nEND\n" gives
  // four lines, "\n" alone gives one empty line, and "" gives none.
  const std::vector<LinesCase> cases = {
      {"LF", "I\n800\n\nEND\n", {"I", "800", "", "END"}},
      {"CR LF", "I\r\n800\r\n\r\nEND\r\n", {"I", "800", "", "END"}},
      {"CR", "I\r800\r\rEND\r", {"I", "800", "", "END"}},
      {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"no final line end", "a\nb", {"a", "b"}},
      {"empty", "", {}},
      {"one empty line", "\n", {""}},
  };
  for (const auto& c : cases) {
    TextLines lines;
    lines.LoadText(c.text);
    EXPECT_EQ(Lines(lines), c.lines) << c.name;
    // byteSize must equal the input's full length, line ends included; for the CR LF case that is
    // 15 bytes, not the 7 bytes of line text.
    EXPECT_EQ(lines.byteSize(), c.text.size()) << c.name;
  }
}

// A run of lines comes in one piece exactly when the text ends its lines in LF alone and the
// run does not take a last line without a line end; the piece is then the lines, each followed
// by LF.
TEST(TextLinesTest, GivesRunsOfLinesEndingInLineFeeds) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"LF", "I\n800\n\nEND\n"},   {"CR LF", "I\r\n800\r\n\r\nEND\r\n"},
      {"CR", "I\r800\rEND\r"},      {"mixed", "a\r\nb\nc"},
      {"no final line end", "a\nb"}, {"one empty line", "\n"}};
  for (const auto& [name, text] : cases) {
    TextLines lines;
    lines.LoadText(text);
    const bool lineFeedsOnly = text.find('\r') == std::string::npos;
    const bool lastEnded = !text.empty() && text.back() == '\n';
    // Every run [first, end) of at least one line is tried, so a text of n lines checks n(n+1)/2
    // runs.
    for (std::size_t first = 0; first < lines.size(); ++first) {
      for (std::size_t end = first + 1; end <= lines.size(); ++end) {
        std::string joined;
        for (std::size_t i = first; i < end; ++i) joined += std::string(lines[i]) + "\n";
        const auto run = lines.LinesWithLineFeeds(first, end);
        // The expectation is restated from the input: no CR anywhere, and the run either stops
        // before the last line or the text ends in LF. For "a\nb", run 0-1 gives "a\n", but runs
        // 0-2 and 1-2 give nothing because b has no line end.
        const bool expected = lineFeedsOnly && (end < lines.size() || lastEnded);
        ASSERT_EQ(run.has_value(), expected) << name << " " << first << "-" << end;
        if (run) {
          EXPECT_EQ(std::string(*run), joined) << name << " " << first << "-" << end;
        }
      }
    }
  }
}

TEST(TextLinesTest, LoadsAFileAndFailsClearlyWithoutOne) {
  test::TempDir dir;
  test::WriteFile(dir / "tile.txt", "I\r\n800 written by DSFTool 2.4.0-b1\r\n# Result code: 0\r\n");
  TextLines lines;
  lines.LoadFile((dir / "tile.txt").string());
  EXPECT_EQ(Lines(lines), (std::vector<std::string>{"I", "800 written by DSFTool 2.4.0-b1",
                                                    "# Result code: 0"}));
  // clear must leave the object empty, so the failing loads that follow start from no lines.
  lines.clear();
  EXPECT_TRUE(lines.empty());
  try {
    lines.LoadFile((dir / "missing.txt").string());
    FAIL() << "a missing file must throw";
  } catch (const std::runtime_error& e) {
    // Only the presence of the missing file's name in the message is checked, not its wording.
    EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos);
  }
  // A path that exists but is a folder must also throw std::runtime_error rather than load as
  // empty.
  EXPECT_THROW(lines.LoadFile(dir.str()), std::runtime_error);
}

}  // namespace
}  // namespace qlr
