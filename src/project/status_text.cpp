/*
 * Shortens a status text longer than StatusMaxBytes to its first 44 and last 43 bytes joined by
 * "...", moving each cut to the nearest UTF-8 character boundary so that no character is split.
 */
#include <cstddef>

#include "project/message_log.h"

namespace qlr {

namespace {

constexpr std::size_t kHeadBytes = 44;
constexpr std::size_t kTailBytes = 43;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The character boundary nearest to position (ties go to the earlier one).
std::size_t NearestBoundary(std::string_view text, std::size_t position) {
  std::size_t before = position;
  while (before > 0 && IsContinuationByte(text[before])) --before;
  std::size_t after = position;
  while (after < text.size() && IsContinuationByte(text[after])) ++after;
  // If position 10 falls inside a character spanning bytes 9 to 11, before is 9 and after is 12;
  // the distances 1 and 2 pick 9.
  return position - before <= after - position ? before : after;
}

}  // namespace

std::string StatusText(std::string_view text) {
  if (text.size() <= StatusMaxBytes) return std::string(text);
  const std::size_t headEnd = NearestBoundary(text, kHeadBytes);
  const std::size_t tailStart = NearestBoundary(text, text.size() - kTailBytes);
  std::string status(text.substr(0, headEnd));
  status += "...";
  status += text.substr(tailStart);
  return status;
}

}  // namespace qlr
