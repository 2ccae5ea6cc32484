/*
 * Turns a case's text or number into a test name made of letters, digits, underscores and words;
 * CaseName(double) formats the number and sends the result through the same mapping.
 */
#include "support/case_name.h"

#include <cstdio>

namespace qlr::test {

namespace {

// An empty view means the character has no word and falls through to the hexadecimal form.
std::string_view CharacterWord(char c) {
  switch (c) {
    case '.':
    case ' ': return "_";
    case '-': return "minus";
    case '+': return "plus";
    case ',': return "comma";
    case '\t': return "tab";
    case '\r': return "cr";
    case '\n': return "lf";
    case '"': return "quote";
    case '/': return "slash";
    default: return {};
  }
}

bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string CaseName(std::string_view text) {
  if (text.empty()) return "empty";
  std::string name;
  for (const char c : text) {
    if (IsLetterOrDigit(c)) {
      name += c;
    } else if (const std::string_view word = CharacterWord(c); !word.empty()) {
      name += word;
    } else {
      char hex[4];
      // Four bytes hold "x", two hex digits and the terminator. The unsigned char cast keeps bytes
      // above 127 positive, so 0xE9 gives "xE9".
      std::snprintf(hex, sizeof hex, "x%02X", static_cast<unsigned char>(c));
      name += hex;
    }
  }
  return name;
}

std::string CaseName(double value) {
  char text[32];
  // -117.1234565 prints as "-117.1234565" and then becomes "minus117_1234565".
  std::snprintf(text, sizeof text, "%.15g", value);
  return CaseName(std::string_view(text));
}

}  // namespace qlr::test
