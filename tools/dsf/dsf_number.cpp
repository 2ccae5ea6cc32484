/*
 * Numbers are read and written as signed counts of billionths without the C locale. ParseFixed
 * scans the sign, the whole digits and up to nine decimals itself, and lets the tenth decimal
 * decide rounding; texts with an exponent go to ParseWithExponent, which uses std::from_chars.
 * WriteFixed rounds a value to the asked decimals, prints the whole part with WriteInteger and
 * fills the decimals from right to left. AppendFixed does the same into a string through a stack
 * buffer.
 */
#include "dsf/dsf_number.h"

#include <charconv>
#include <cmath>

namespace qlr::dsf {

namespace {

// That is 4e18 billionths, or 4e9 whole units; a difference of two such values is at most 8e18,
// under the int64 maximum of about 9.22e18.
constexpr Fixed kLimit = 4'000'000'000LL * kUnit;  // keeps differences of two values in range

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponent forms are rare in DSF texts; they go through the standard (locale-free) converter.
bool ParseWithExponent(std::string_view text, Fixed& value) {
  // std::from_chars takes no leading plus sign, so it is dropped here; a minus is left for
  // from_chars to read.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  double scaled = std::round(number * static_cast<double>(kUnit));
  if (!(std::fabs(scaled) <= static_cast<double>(kLimit))) return false;
  value = static_cast<Fixed>(scaled);
  return true;
}

}  // namespace

bool ParseFixed(std::string_view text, Fixed& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  Fixed whole = 0;
  std::size_t digits = 0;
  for (; i < n && IsDigit(text[i]); ++i, ++digits) {
    whole = whole * 10 + (text[i] - '0');
    // Checked after every digit, so whole never passes 4e9 and whole * kUnit below cannot
    // overflow.
    if (whole > kLimit / kUnit) return false;
  }
  Fixed fraction = 0;
  // The first decimal is worth 1e8 billionths: "12.5" gives whole 12 and fraction 5e8,
  // 12'500'000'000 in all.
  Fixed scale = kUnit / 10;
  bool roundUp = false;
  if (i < n && text[i] == '.') {
    ++i;
    for (std::size_t place = 0; i < n && IsDigit(text[i]); ++i, ++place, ++digits) {
      // The first nine decimals are exact; the tenth alone decides rounding up, and any later
      // digits are read but not used.
      if (place < 9) {
        fraction += (text[i] - '0') * scale;
        scale /= 10;
      } else if (place == 9) {
        roundUp = text[i] >= '5';
      }
    }
  }
  // Refuses "", "+" and "."; ".5" and "5." are accepted.
  if (digits == 0) return false;
  if (i < n) {
    if (text[i] == 'e' || text[i] == 'E') return ParseWithExponent(text, value);
    return false;
  }
  Fixed magnitude = whole * kUnit + fraction + (roundUp ? 1 : 0);
  if (magnitude > kLimit) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

bool ParseInteger(std::string_view text, std::int64_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > 1'000'000'000'000LL) return false;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

char* WriteInteger(char* out, std::int64_t value) {
  // The negation is done in unsigned arithmetic so the lowest int64 stays exact, since its
  // magnitude 2^63 has no signed form.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  if (value < 0) *out++ = '-';
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (count > 0) *out++ = digits[--count];
  return out;
}

char* WriteFixed(char* out, Fixed value, int decimals) {
  static constexpr Fixed kPowers[] = {1,         10,         100,         1000,         10000,
                                      100000,    1000000,    10000000,    100000000,    1000000000};
  if (decimals < 0) decimals = 0;
  if (decimals > 9) decimals = 9;
  // step is billionths per last printed digit. For 12'345'678'901 with 5 decimals, step is 10'000
  // and the rounded magnitude is (12'345'678'901 + 5'000) / 10'000 = 1'234'568, printed as 12 and
  // 34568, giving "12.34568".
  const Fixed step = kPowers[9 - decimals];
  bool negative = value < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value)
                                     : static_cast<std::uint64_t>(value);
  magnitude = (magnitude + static_cast<std::uint64_t>(step / 2)) / static_cast<std::uint64_t>(step);
  // The sign follows the rounded value, so -0.000001 with 5 decimals prints "0.00000" with no
  // minus.
  if (negative && magnitude != 0) *out++ = '-';
  const std::uint64_t unit = static_cast<std::uint64_t>(kPowers[decimals]);
  out = WriteInteger(out, static_cast<std::int64_t>(magnitude / unit));
  if (decimals > 0) {
    *out++ = '.';
    std::uint64_t fraction = magnitude % unit;
    // Filled from the last place back so that leading zeros stay: fraction 5 with 3 decimals gives
    // "005".
    for (int place = decimals - 1; place >= 0; --place) {
      out[place] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    out += decimals;
  }
  return out;
}

void AppendFixed(std::string& out, Fixed value, int decimals) {
  char buffer[32];
  out.append(buffer, WriteFixed(buffer, value, decimals));
}

}  // namespace qlr::dsf
