// Recognising DSF text lines by a keyword in any case, and splitting them into words at blanks.

#include "mesh/dsf_text_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qlr {
namespace {

// The match is a substring search in any letter case with no word boundaries, so "BEGIN_PRIMITIVE
// 10" contains "BEGIN_PRIMITIVE 1" and "__END_PATCH_" contains END_PATCH. Blanks must match
// exactly, so two blanks do not match one.
TEST(DSFTextLine, ContainsAKeywordInAnyCaseAnywhere) {
  struct Case {
    std::string_view line, keyword;
    bool contains;
  };
  const Case cases[] = {
      {"TERRAIN_DEF terrain_Water", "TERRAIN_DEF", true},
      {"terrain_def lower.ter", "TERRAIN_DEF", true},
      {"# a comment naming a TeRrAiN_dEf", "TERRAIN_DEF", true},
      {"TERRAIN_DE", "TERRAIN_DEF", false},
      {"TERRAIN DEF", "TERRAIN_DEF", false},
      {"BEGIN_PRIMITIVE 0", "BEGIN_PRIMITIVE 0", true},
      {"BEGIN_PRIMITIVE 10", "BEGIN_PRIMITIVE 1", true},
      {"BEGIN_PRIMITIVE  0", "BEGIN_PRIMITIVE 0", false},
      {"BEGIN_PRIMITIVE 2", "END_PRIMITIVE", false},
      {"  end_primitive", "END_PRIMITIVE", true},
      {"PATCH_VERTEX 1 2 3 4 5", "END_PATCH", false},
      {"END_PATCH", "END_PATCH", true},
      {"__END_PATCH_", "END_PATCH", true},
      {"PROPERTY sim/overlay 1", "sim/overlay", true},
      {"PROPERTY SIM/OVERLAY 1", "sim/overlay", true},
      {"# Result code: 0", "Result", true},
      {"", "END_PATCH", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineContains(c.line, c.keyword), c.contains) << c.line << " / " << c.keyword;
    // LineContainsAny is true when any of its keywords matches, so an extra keyword that never
    // matches leaves the result as it was.
    EXPECT_EQ(LineContainsAny(c.line, {"NOT_THERE", c.keyword}), c.contains) << c.line;
  }
  EXPECT_FALSE(LineContainsAny("PATCH_VERTEX 1 2", {"END_PRIMITIVE", "BEGIN_PATCH", "END_PATCH"}));
  EXPECT_TRUE(LineContainsAny("x begin_patch", {"END_PRIMITIVE", "BEGIN_PATCH", "END_PATCH"}));
}

// LineWord counts words from 1 and skips leading, trailing and repeated spaces. A tab does not
// separate words. Any word number past the last word gives an empty view.
TEST(DSFTextLine, WordsAreSeparatedByBlanksOnly) {
  const std::string_view line = "  PATCH_VERTEX   -89.5 33.25\t7 120.5 ";
  EXPECT_EQ(LineWord(line, 1), "PATCH_VERTEX");
  EXPECT_EQ(LineWord(line, 2), "-89.5");
  EXPECT_EQ(LineWord(line, 3), "33.25\t7");  // a tab is part of a word
  EXPECT_EQ(LineWord(line, 4), "120.5");
  EXPECT_EQ(LineWord(line, 5), "");
  EXPECT_EQ(LineWord(line, 9), "");
  EXPECT_EQ(LineWord("", 1), "");

  std::string_view words[6];
  // Every slot is filled, and those past the last word are left empty.
  SplitLineWords(line, words, 6);
  const std::vector<std::string_view> expected = {"PATCH_VERTEX", "-89.5", "33.25\t7",
                                                  "120.5",        "",      ""};
  EXPECT_EQ(std::vector<std::string_view>(words, words + 6), expected);
}

}  // namespace
}  // namespace qlr
