#pragma once
// The one log service: every message reaches the Message Log (and, when asked, the status line)
// through AddMessage. The window implements it; tests record it.

#include <string>
#include <string_view>

namespace qlr {

class MessageLog {
 public:
  virtual ~MessageLog() = default;
  // Appends text as one line to the log; with showStatus also shows it in the status line,
  // shortened by StatusText.
  virtual void AddMessage(const std::string& text, bool showStatus) = 0;
};

// Longest status line, in bytes of UTF-8 text, shown unshortened.
inline constexpr std::size_t StatusMaxBytes = 90;

// The status line for a text: the text itself up to 90 bytes, otherwise its first 44 bytes,
// "..." and its last 43 bytes, with each cut moved to the nearest character boundary so that a
// multi-byte character is never split.
std::string StatusText(std::string_view text);

}  // namespace qlr
