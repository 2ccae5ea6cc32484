/*
 * Parses text typed into the window as a 32-bit decimal int. ReadWholeNumber gives nothing on
 * failure, and RequireWholeNumber turns that into a NumberConversionError quoting the field name
 * and the text.
 */
#include "project/whole_number.h"

#include <charconv>
#include <string>

namespace qlr {

std::optional<int> ReadWholeNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // from_chars takes a minus sign but not a plus sign.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
  // Fails on out-of-range values, on text with no digits, and on any character left after the
  // digits, so "3 " and "2.5" both give nothing.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

int RequireWholeNumber(std::string_view text, std::string_view fieldName) {
  if (const auto value = ReadWholeNumber(text)) return *value;
  throw NumberConversionError(std::string(fieldName) + " \"" + std::string(text) +
                              "\" is not a whole number");
}

}  // namespace qlr
