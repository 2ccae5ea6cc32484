#include "project/message_log.h"

#include <gtest/gtest.h>

#include <string>

namespace qlr {
namespace {

TEST(StatusTextTest, ShortensAbove90Bytes) {
  const std::string exactly90(90, 'a');
  EXPECT_EQ(StatusText(exactly90), exactly90);

  std::string text91;
  for (int i = 0; i < 91; ++i) text91 += static_cast<char>('A' + i % 26);
  const std::string status = StatusText(text91);
  EXPECT_EQ(status, text91.substr(0, 44) + "..." + text91.substr(91 - 43));
  EXPECT_EQ(status.size(), 90u);
}

// A cut that falls inside a multi-byte character moves to the nearer character boundary, to the
// earlier one when both are as near; so no character is ever split.
struct CutCase {
  const char* name;
  std::string text;
  std::string status;
};

const std::string kE = "\xC3\xA9";             // two bytes
const std::string kEuro = "\xE2\x82\xAC";       // three bytes
const std::string kFace = "\xF0\x9F\x98\x80";  // four bytes

std::string As(int count) { return std::string(static_cast<std::size_t>(count), 'a'); }
std::string Bs(int count) { return std::string(static_cast<std::size_t>(count), 'b'); }

const CutCase kCutCases[] = {
    // The head's 44-byte cut falls one byte into each side's reach: the earlier boundary wins.
    {"HeadTieGoesToTheEarlierBoundary", As(43) + kE + Bs(60), As(43) + "..." + Bs(43)},
    // The cut is three bytes after the character's start and one before its end.
    {"HeadCutMovesToTheNearerLaterBoundary", As(41) + kFace + Bs(60), As(41) + kFace + "..." + Bs(43)},
    {"HeadCutMovesToTheNearerEarlierBoundary", As(43) + kEuro + Bs(60), As(43) + "..." + Bs(43)},
    // The tail's cut (43 bytes before the end) one byte into a three-byte character.
    {"TailCutMovesToTheNearerEarlierBoundary", As(60) + kEuro + Bs(41), As(44) + "..." + kEuro + Bs(41)},
    {"TailCutMovesToTheNearerLaterBoundary", As(60) + kFace + Bs(42), As(44) + "..." + Bs(42)},
    {"TailTieGoesToTheEarlierBoundary", As(60) + kE + Bs(42), As(44) + "..." + kE + Bs(42)},
};

class StatusTextCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(StatusTextCut, MovesToTheNearestCharacterBoundary) {
  EXPECT_EQ(StatusText(GetParam().text), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusTextCut, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
