// FormatNumber against a reference in exact integer arithmetic, over random values and over the
// doubles nearest to decimal halves, so that the formatter (and the fast text paths that are
// compared with it) rest on more than the formatter itself.
//
// The reference works on the exact binary value m = M / 2^s of the double's magnitude: with n
// digits in its whole part and k = min(decimals, 15 - n) decimals computed (k = decimals below
// 1), N = floor(m x 10^k) and the remainder rem / 2^s; the last kept digit goes up when the
// fraction, enlarged by one part in 2^52, reaches a half of it:
//   rem / 2^s + (N mod 10^k + rem / 2^s) x 2^-52 >= 1/2.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "project/numbers.h"
#include "support/uint128.h"

namespace qlr {
namespace {

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Wide;
#else
using Wide = test::UInt128;  // i386 has no 128-bit integer type
#endif

Wide PowerOfTen(int k) {
  Wide p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

std::string Digits(Wide value) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return text;
}

// The reference for magnitudes from 2^-20 up to 10^15, with width 1. The formatter computes in
// long double, which cannot tell a fraction within a few of its units of the rounding point
// from the point itself; there either text is right, and `either` holds the other one.
struct ReferenceText {
  std::string text;
  std::string either;
};

std::string Layout(bool negative, Wide N, int k, int decimals) {
  std::string text = negative ? "-" : "";
  text += Digits(N / PowerOfTen(k));
  if (decimals > 0) {
    std::string fraction = k > 0 ? Digits(N % PowerOfTen(k)) : std::string();
    fraction.insert(0, static_cast<std::size_t>(k) - fraction.size(), '0');
    text += "." + fraction + std::string(static_cast<std::size_t>(decimals - k), '0');
  }
  return text;
}

ReferenceText Reference(double value, int decimals) {
  const double magnitude = std::fabs(value);
  int exponent = 0;
  const double mantissa = std::frexp(magnitude, &exponent);
  // magnitude = M / 2^s exactly, M below 2^53.
  const Wide M = static_cast<Wide>(std::ldexp(mantissa, 53));
  const int s = 53 - exponent;
  const Wide D = Wide{1} << s;
  const Wide whole = M >> s;
  const int n = whole == 0 ? 0 : static_cast<int>(Digits(whole).size());
  const int k = n == 0 ? decimals : std::max(0, std::min(decimals, 15 - n));

  const Wide scaled = M * PowerOfTen(k);
  const Wide N = scaled >> s;
  const Wide rem = scaled & (D - 1);
  const Wide kept = N % PowerOfTen(k);
  // Up when rem / D + (kept + rem / D) x 2^-52 >= 1/2, that is when reach >= point.
  const Wide reach = rem * ((Wide{1} << 52) + 1) + kept * D;
  const Wide point = (Wide{1} << 51) * D;
  const bool up = reach >= point;
  // Within 2^-8 of a unit of the last digit's 2^-52 part: a few long double units of the fraction.
  const Wide distance = up ? reach - point : point - reach;
  const bool close = distance < ((D * PowerOfTen(k)) >> 8);

  const bool negative = std::signbit(value);
  ReferenceText reference{Layout(negative, N + (up ? 1 : 0), k, decimals), std::string()};
  if (close) reference.either = Layout(negative, N + (up ? 0 : 1), k, decimals);
  return reference;
}

// FormatNumber agrees with the reference.
::testing::AssertionResult Agrees(double value, int decimals) {
  const std::string written = FormatNumber(value, 1, decimals);
  const ReferenceText reference = Reference(value, decimals);
  if (written == reference.text || (!reference.either.empty() && written == reference.either)) {
    return ::testing::AssertionSuccess();
  }
  char exact[64];
  const auto end = std::to_chars(exact, exact + sizeof exact, value);
  return ::testing::AssertionFailure() << std::string(exact, end.ptr) << " with " << decimals
                                       << " decimals: written " << written << ", reference "
                                       << reference.text;
}

const int kDecimals[] = {0, 1, 2, 6, 9};

TEST(FormatNumberReference, ReferenceGivesTheDocumentedExamples) {
  EXPECT_EQ(Reference(33.5, 0).text, "34");
  EXPECT_EQ(Reference(-2.5, 0).text, "-3");
  EXPECT_EQ(Reference(-0.4, 0).text, "-0");
  EXPECT_EQ(Reference(9.9999999995, 9).text, "10.000000000");
  EXPECT_EQ(Reference(0.1234567895, 9).text, "0.123456790");
  EXPECT_EQ(Reference(1234567.123456789, 9).text, "1234567.123456790");
}

TEST(FormatNumberReference, RandomValuesOverEveryMagnitude) {
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> exponent(-20.0 * std::log10(2.0), 15.0);
  for (int i = 0; i < 200000; ++i) {
    double value = std::pow(10.0, exponent(random));
    if (value >= 1e15) continue;
    if (random() & 1) value = -value;
    for (int decimals : kDecimals) {
      ASSERT_TRUE(Agrees(value, decimals));
    }
  }
}

// Decimal halves (the double nearest to them lies a hair above or below, and the enlargement
// decides), and halves that a double holds exactly, which go away from zero.
TEST(FormatNumberReference, RoundingTies) {
  std::mt19937_64 random(1214);
  // Below 10 the double nearest to a half lies closer to it than the enlargement reaches.
  std::uniform_int_distribution<std::int64_t> small(0, 9);
  std::uniform_int_distribution<std::int64_t> whole(0, 9'999'999);
  std::uniform_int_distribution<std::int64_t> digits(0, 99'999'999);
  for (int i = 0; i < 100000; ++i) {
    // wwwwwww.dddddddd5: a half at the ninth decimal.
    std::string text = std::to_string(i % 2 == 0 ? small(random) : whole(random)) + ".";
    const std::string d = std::to_string(digits(random));
    text += std::string(8 - d.size(), '0') + d + "5";
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (random() & 1) value = -value;
    for (int decimals : {9, 8}) {
      ASSERT_TRUE(Agrees(value, decimals)) << text;
    }
  }
  for (int k = 0; k <= 9; ++k) {
    // j + 2^-(k+1) (j + 0.5, j + 0.25, j + 0.125, ...) ends in a 5 at decimal k + 1: a half
    // that the double holds exactly, at decimal k.
    const double step = std::ldexp(1.0, -(k + 1));
    for (std::int64_t j = 0; j < 2000; ++j) {
      const double value = static_cast<double>(j * 7919 % 1'000'003) + step;
      for (int decimals : kDecimals) {
        ASSERT_TRUE(Agrees(value, decimals));
        ASSERT_TRUE(Agrees(-value, decimals));
      }
    }
  }
  EXPECT_EQ(FormatNumber(0.125, 1, 2), "0.13");
  EXPECT_EQ(FormatNumber(-0.125, 1, 2), "-0.13");
  EXPECT_EQ(FormatNumber(2.5, 1, 0), "3");
}

}  // namespace
}  // namespace qlr
