/*
 * Tests the two sides of a tool command line. CommandLineText joins a Command's parts with single
 * blanks and wraps each part whose flag is set in double quotes. SplitCommandLine goes the other
 * way: it splits a line into words at blanks, tabs and line ends, and double quotes group text
 * inside a word. The last test checks that one undoes the other when no argument contains a quote
 * character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tool_process.h"

namespace qlr {
namespace {

TEST(CommandLineText, JoinsPartsWithBlanksAndQuotesQuotedParts) {
  // The second member of each part is the quote flag. It is honoured even without a blank, so
  // "/usr/bin/7za" comes out quoted.
  Command unpack = {{"/usr/bin/7za", true}, {"e", false}, {"-o/x p/Earth nav data", true},
                    {"/x p/+33-089.dsf.7z", true}};
  EXPECT_EQ(CommandLineText(unpack),
            "\"/usr/bin/7za\" e \"-o/x p/Earth nav data\" \"/x p/+33-089.dsf.7z\"");
  Command convert = {{"wine", false}, {"C:/DSFTool.exe", true}, {"--dsf2text", false}};
  EXPECT_EQ(CommandLineText(convert), "wine \"C:/DSFTool.exe\" --dsf2text");
  // An empty command gives an empty line, with no stray blank.
  EXPECT_EQ(CommandLineText({}), "");
}

// One line to split and the words it must give, in order.
struct SplitCase {
  const char* line;
  std::vector<std::string> words;
};

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, SplitsIntoWords) {
  EXPECT_EQ(SplitCommandLine(GetParam().line), GetParam().words);
}

// Quotes never split a word: "pre\"fix part\"post" stays one word with the quotes dropped. An
// empty pair gives an empty word. An unclosed quote runs to the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    ::testing::Values(
        SplitCase{"wine dsftool --dsf2text a b", {"wine", "dsftool", "--dsf2text", "a", "b"}},
        SplitCase{"  lead   and\ttabs\r\nand\nlines  ", {"lead", "and", "tabs", "and", "lines"}},
        SplitCase{"\"/x p/7za\" e \"-o/x p/f\" \"/x p/t.7z\"", {"/x p/7za", "e", "-o/x p/f", "/x p/t.7z"}},
        SplitCase{"a \"\" b", {"a", "", "b"}},
        SplitCase{"pre\"fix part\"post next", {"prefix partpost", "next"}},
        SplitCase{"open \"quote never closed", {"open", "quote never closed"}},
        SplitCase{"", {}},
        SplitCase{" \t ", {}}),
    ([](const auto& info) {
      // The names are listed in the same order as the Values above. at() throws for any case past
      // the end of this list.
      static const std::vector<std::string> names = {"Plain", "BlanksTabsAndLineEnds", "QuotedPartsWithBlanks",
                                                     "EmptyQuotes", "QuotesInsideAWord", "UnclosedQuote",
                                                     "Empty", "OnlyBlanks"};
      return names.at(info.index);  // a new case needs its name here
    }));

// The final part is empty but flagged, so it is written as "" and comes back as an empty word.
TEST(SplitCommandLine, ReversesCommandLineTextForArgumentsWithoutQuoteCharacters) {
  Command command = {{"wine", false}, {"/opt/x plane/DSFTool.exe", true}, {"--text2dsf", false},
                     {"/tmp/a b/t.newdsf.txt", true}, {"", true}};
  std::vector<std::string> expected;
  for (const CommandArg& arg : command) expected.push_back(arg.text);
  EXPECT_EQ(SplitCommandLine(CommandLineText(command)), expected);
}

}  // namespace
}  // namespace qlr
