#include "project/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace qlr {

namespace {

// One part in 2^52: fractions that fall short of a half by less than this still round up, so
// that decimals such as 9.9999999995, whose nearest double lies a hair below, round as written.
constexpr long double kEnlargement = 0x1p-52L;
constexpr int kSignificantDigits = 15;

// Powers of ten that long double holds exactly, for the rounding half of step k.
constexpr long double kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                        1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                        1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                        1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kMaxDecimals = 27;

std::size_t PadToWidth(char* out, std::size_t length, int width) {
  if (width <= 0 || length >= static_cast<std::size_t>(width)) return length;
  const std::size_t pad = std::min(static_cast<std::size_t>(width), FormatBufferSize - 1) - length;
  std::memmove(out + pad, out, length);
  std::memset(out, ' ', pad);
  return length + pad;
}

// Writes the decimal digits of a whole number; returns how many.
std::size_t WriteWhole(char* out, std::uint64_t value) {
  char digits[24];
  std::size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (std::size_t i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
  return n;
}

std::size_t CountDigits(std::uint64_t value) {
  std::size_t n = 1;
  while (value >= 10) {
    value /= 10;
    ++n;
  }
  return n;
}

// Magnitudes of 2^64 and more: the double is a whole number, written exactly.
std::size_t WriteHugeMagnitude(char* out, double magnitude, int decimals) {
  const auto result = std::to_chars(out, out + FormatBufferSize - 12, magnitude,
                                    std::chars_format::fixed, 0);
  std::size_t length = static_cast<std::size_t>(result.ptr - out);
  if (decimals > 0) {
    out[length++] = '.';
    const std::size_t zeros = std::min<std::size_t>(static_cast<std::size_t>(decimals),
                                                    FormatBufferSize - 1 - length);
    std::memset(out + length, '0', zeros);
    length += zeros;
  }
  return length;
}

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// Syntax of a decimal number: sign, digits with an optional point, optional exponent.
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}

// Below 2^52 billionths the double nearest to a decimal of at most nine decimals lies within
// half a billionth of it, so rounding it to nine decimals gives back those billionths.
constexpr std::int64_t kExactBillionths = std::int64_t{1} << 52;

// The common case of a plain decimal with at most nine decimals, read without any conversion
// library; false when the text needs the general path.
bool ParseShortDecimal(std::string_view text, double& result) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  std::int64_t digits = 0;
  std::size_t count = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++count) {
    digits = digits * 10 + (text[i] - '0');
    if (digits >= kExactBillionths) return false;
  }
  int decimals = 0;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++count, ++decimals) {
      if (decimals == NumberDecimals) return false;
      digits = digits * 10 + (text[i] - '0');
      if (digits >= kExactBillionths) return false;
    }
  }
  if (i != text.size() || count == 0) return false;
  for (int d = decimals; d < NumberDecimals; ++d) {
    digits *= 10;
    if (digits >= kExactBillionths) return false;
  }
  const long double value = static_cast<long double>(negative ? -digits : digits) / 1e9L;
  result = negative && digits == 0 ? -0.0 : static_cast<double>(value);
  return true;
}

}  // namespace

std::size_t FormatNumberTo(char* out, double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  std::size_t length = 0;
  if (!std::isfinite(value)) {
    const char* text = std::isnan(value) ? "Nan" : (value > 0 ? "+Inf" : "-Inf");
    length = std::strlen(text);
    std::memcpy(out, text, length);
    return PadToWidth(out, length, width);
  }
  if (std::signbit(value)) out[length++] = '-';
  const double magnitude = std::fabs(value);
  if (magnitude >= 0x1p64) {
    length += WriteHugeMagnitude(out + length, magnitude, decimals);
    return PadToWidth(out, length, width);
  }

  const long double m = magnitude;
  std::uint64_t whole = static_cast<std::uint64_t>(m);
  long double fraction = m - static_cast<long double>(whole);
  const int wholeDigits = whole == 0 ? 0 : static_cast<int>(CountDigits(whole));
  const int computed = std::max(0, std::min(decimals, kSignificantDigits - wholeDigits));

  fraction += fraction * kEnlargement;
  const long double half = 0.5L / kPowersOfTen[computed];
  if (fraction >= half) fraction += half;
  if (fraction >= 1.0L) {
    ++whole;
    fraction -= 1.0L;
  }

  length += WriteWhole(out + length, whole);
  if (decimals > 0) {
    out[length++] = '.';
    for (int i = 0; i < computed; ++i) {
      fraction *= 10.0L;
      const int digit = std::min(9, static_cast<int>(fraction));
      out[length++] = static_cast<char>('0' + digit);
      fraction -= digit;
    }
    for (int i = computed; i < decimals; ++i) out[length++] = '0';
  }
  return PadToWidth(out, length, width);
}

std::string FormatNumber(double value, int width, int decimals) {
  char buffer[FormatBufferSize];
  return std::string(buffer, FormatNumberTo(buffer, value, width, decimals));
}

double ParseFloat(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  if (text.empty() || text.size() > 255) return 0.0;
  double quick = 0.0;
  if (ParseShortDecimal(text, quick)) return quick;
  if (!IsDecimalNumber(text)) return 0.0;

  // from_chars takes neither a leading "+" nor the process locale into account.
  if (text.front() == '+') text.remove_prefix(1);
  double v = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), v);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large for a double: read as 0 like any other text that is not a usable number.
    // Too small: the nearest double is zero.
    return 0.0;
  }
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0.0;

  const long double billionths = std::nearbyint(static_cast<long double>(v) * 1e9L);
  return static_cast<double>(billionths / 1e9L);
}

bool IsYes(std::string_view text) {
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    if ((text[i] == 'y' || text[i] == 'Y') && (text[i + 1] == 'e' || text[i + 1] == 'E') &&
        (text[i + 2] == 's' || text[i + 2] == 'S')) {
      return true;
    }
  }
  return false;
}

std::string YesNo(bool flag) { return flag ? "yes" : "no"; }

std::string GetVersion() { return "1.5"; }

}  // namespace qlr
