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

TEST(StatusTextTest, NeverSplitsAMultiByteCharacter) {
  // "é" is two bytes; 43 "a" put one across the 44-byte cut, so the cut moves to a boundary.
  std::string text = std::string(43, 'a') + "\xC3\xA9" + std::string(60, 'b');
  std::string status = StatusText(text);
  EXPECT_EQ(status.substr(0, 43), std::string(43, 'a'));
  EXPECT_EQ(status.substr(43, 3), "...");

  // And across the tail cut: the last 43 bytes would start inside "€" (three bytes).
  text = std::string(60, 'a') + "\xE2\x82\xAC" + std::string(41, 'b');
  status = StatusText(text);
  EXPECT_EQ(status.substr(status.size() - 41), std::string(41, 'b'));
  const std::string tail = status.substr(47);
  EXPECT_TRUE(tail == "\xE2\x82\xAC" + std::string(41, 'b') || tail == std::string(41, 'b'))
      << tail;
}

}  // namespace
}  // namespace qlr
