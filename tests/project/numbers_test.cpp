/*
 * Tests the number helpers: fixed-point formatting with rounding, padding and special values,
 * reading text into a double rounded to nine decimals, independence of both from the C locale, the
 * yes/no text and the version string. The format and parse checks are table-driven through
 * parameterized suites, with case names built by test::CaseName. The locale test switches the
 * whole process to a comma locale and sets "C" again at its end. A last suite checks that plain
 * decimals give exactly what the same text with an exponent gives, on a fixed list and on 20000
 * seeded random values.
 */
#include "project/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <random>
#include <locale.h>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "support/case_name.h"

namespace qlr {
namespace {

// One row of the format table: the value, the minimum width, the number of decimals and the exact
// text expected.
struct FormatCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

// Prints a case as its expected text in quotes, so a failing parameter shows readable text instead
// of the raw bytes googletest prints for unknown types.
std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
  return out << '"' << c.text << '"';
}

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

// Each row is one call; the width and the decimals go to FormatNumber as they stand.
TEST_P(FormatNumberTest, WritesFixedPointText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.width, c.decimals), c.text);
}

// Case names come from the value through test::CaseName, and googletest requires every name in a
// suite to be unique, so each value added here needs a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    ::testing::Values(
        // Halves go away from zero; the sign follows the value even when the digits are zero.
        FormatCase{33.5, 1, 0, "34"}, FormatCase{32.5, 1, 0, "33"}, FormatCase{-2.5, 1, 0, "-3"},
        FormatCase{0.5, 1, 0, "1"}, FormatCase{-0.4, 1, 0, "-0"}, FormatCase{-9999, 1, 0, "-9999"},
        FormatCase{0, 10, 9, "0.000000000"}, FormatCase{-0.0000000001, 10, 9, "-0.000000000"},
        FormatCase{-0.0, 10, 9, "-0.000000000"}, FormatCase{45, 10, 9, "45.000000000"},
        FormatCase{-32768, 10, 9, "-32768.000000000"},
        // The nearest doubles lie a hair below the half; the enlargement lifts them over it.
        FormatCase{9.9999999995, 10, 9, "10.000000000"},
        FormatCase{0.1234567895, 10, 9, "0.123456790"},
        // 15 significant digits: rounded at the eighth decimal, the ninth written as "0".
        FormatCase{1234567.123456789, 10, 9, "1234567.123456790"},
        FormatCase{0.0000000006, 10, 9, "0.000000001"}, FormatCase{0.0000000004, 10, 9, "0.000000000"},
        FormatCase{-117.1234565, 1, 6, "-117.123457"}, FormatCase{0.99999999999, 10, 9, "1.000000000"},
        FormatCase{-89.5, 10, 9, "-89.500000000"}, FormatCase{1024, 1, 0, "1024"},
        // Width pads with blanks in front only when the text is shorter.
        FormatCase{7, 4, 0, "   7"}, FormatCase{-1.5, 6, 1, "  -1.5"},
        FormatCase{std::numeric_limits<double>::infinity(), 1, 0, "+Inf"},
        FormatCase{-std::numeric_limits<double>::infinity(), 1, 0, "-Inf"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), 1, 0, "Nan"}),
    [](const auto& info) { return test::CaseName(info.param.value); });

// Large magnitudes such as 1e20 and -1e15 come out as all their integer digits followed by the
// requested zero decimals, not in exponent form.
TEST(FormatNumberTest, HugeMagnitudesAreWrittenAsWholeNumbers) {
  EXPECT_EQ(FormatNumber(1e20, 1, 2), "100000000000000000000.00");
  EXPECT_EQ(FormatNumber(-1e15, 1, 0), "-1000000000000000");
}

// FormatNumberTo writes into a caller's buffer of FormatBufferSize bytes and returns the length;
// it must agree with the string form for the default width and decimals, including 1e-12, which
// rounds to zero.
TEST(FormatNumberTest, BufferFormMatchesStringForm) {
  char buffer[FormatBufferSize];
  for (double v : {0.0, -1.25, 123.456789012, -32768.0, 1e-12}) {
    // The returned count, not a terminator, marks the end of the text.
    const std::size_t n = FormatNumberTo(buffer, v, NumberWidth, NumberDecimals);
    EXPECT_EQ(std::string(buffer, n), FormatNumber(v, NumberWidth, NumberDecimals));
  }
}

// One row of the parse table: the text and the exact double it must read as.
struct ParseCase {
  const char* text;
  double value;
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
  return out << '"' << c.text << '"';
}

class ParseFloatTest : public ::testing::TestWithParam<ParseCase> {};

// Exact equality: the result must be the very double nearest the nine-decimal value, e.g.
// "33.1234567895" must give 33.123456789.
TEST_P(ParseFloatTest, ReadsAndRoundsToNineDecimals) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
}

// Malformed text (a comma decimal, a lone sign or dot, an inner blank, an exponent without digits)
// and exponents out of the double range all read as 0, while blanks, tabs and line ends around the
// number are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseFloatTest,
    ::testing::Values(
        ParseCase{"33.5", 33.5}, ParseCase{" 33.5 ", 33.5}, ParseCase{"\t33.5\r\n", 33.5},
        ParseCase{"33,5", 0}, ParseCase{"-", 0}, ParseCase{".", 0}, ParseCase{"12 5", 0},
        ParseCase{"abc", 0}, ParseCase{"", 0}, ParseCase{"1e", 0}, ParseCase{"e5", 0},
        ParseCase{"1e3", 1000}, ParseCase{"1E+3", 1000}, ParseCase{"+2.5e-1", 0.25},
        ParseCase{".5", 0.5}, ParseCase{"5.", 5}, ParseCase{"-88.25", -88.25},
        // An exact half goes to the even digit.
        ParseCase{"0.0009765625", 0.000976562},
        // The nearest doubles lie just above the half.
        ParseCase{"0.0000000025", 0.000000003}, ParseCase{"1.0000000005", 1.000000001},
        // ... and just below it.
        ParseCase{"0.0000000015", 0.000000001}, ParseCase{"33.1234567895", 33.123456789},
        ParseCase{"1e400", 0}, ParseCase{"1e-400", 0}),
    [](const auto& info) { return test::CaseName(info.param.text); });

// "1." followed by 253 zeros is 255 characters and still reads as 1; one more zero makes 256
// characters, and the result is 0.
TEST(ParseFloatTest, TextLongerThan255CharactersReadsAsZero) {
  EXPECT_EQ(ParseFloat("1." + std::string(253, '0')), 1.0);
  EXPECT_EQ(ParseFloat("1." + std::string(254, '0')), 0.0);
}

TEST(NumbersLocaleTest, IndependentOfACommaLocale) {
  // scripts/setup makes sure this locale exists.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  // Checks that the locale really uses a comma, so the lines below test something.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  // Formatting must still write a dot, and parsing must accept a dot and refuse a comma, whatever
  // the locale says.
  EXPECT_EQ(FormatNumber(-88.5, NumberWidth, NumberDecimals), "-88.500000000");
  EXPECT_EQ(ParseFloat("33.25"), 33.25);
  EXPECT_EQ(ParseFloat("33,25"), 0.0);
  // Sets the C locale again so the tests that follow run without the comma locale.
  std::setlocale(LC_ALL, "C");
}

// IsYes looks for "yes" anywhere and in any case: "eyes" and " yEs " count, while "y" and "ye s"
// do not.
TEST(YesNoTest, ContainsYesInAnyCase) {
  for (const char* yes : {"yes", "YES", "Yes", "eyes", " yEs "}) EXPECT_TRUE(IsYes(yes)) << yes;
  for (const char* no : {"no", "", "y", "true", "1", "ye s"}) EXPECT_FALSE(IsYes(no)) << no;
  EXPECT_EQ(YesNo(true), "yes");
  EXPECT_EQ(YesNo(false), "no");
}

TEST(VersionTest, IsOnePointFive) { EXPECT_EQ(GetVersion(), "1.5"); }

}  // namespace
}  // namespace qlr

namespace qlr {
namespace {

// Plain decimals take a quick path; it must give exactly what the general conversion gives.
TEST(ParseFloatTest, QuickPathAgreesWithGeneralConversion) {
  // Negative zeros, values at the edge of nine decimals and a value with a tenth decimal, each
  // read once as plain text and once with "e0" added.
  const char* texts[] = {"-0", "-0.0", "0.000000001", "-179.999999999", "4503599.627370495",
                         "4503599.627370496", "12.5", "-32768", "0.1234567895"};
  for (const char* text : texts) {
    // Appending "e0" keeps the value but takes the text off the quick path, so the two results
    // come from different conversions.
    const std::string withExponent = std::string(text) + "e0";
    EXPECT_EQ(ParseFloat(text), ParseFloat(withExponent)) << text;
    // The sign bit is checked on its own because -0.0 == 0.0 holds, and the negative zeros must
    // keep their sign on both paths.
    EXPECT_EQ(std::signbit(ParseFloat(text)), std::signbit(ParseFloat(withExponent))) << text;
  }
  // A fixed seed of 7 makes the 20000 random texts the same on every run.
  std::mt19937_64 random(7);
  // Counts of billionths up to 400 billion either way, i.e. values up to ±400 with nine decimals.
  std::uniform_int_distribution<std::int64_t> billionths(-400'000'000'000, 400'000'000'000);
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t b = billionths(random);
    // Whole part and fraction are split from the absolute value, so the sign is written once in
    // front: b = -1234567890 gives "-1.234567890".
    const std::int64_t whole = (b < 0 ? -b : b) / 1000000000;
    const std::int64_t fraction = (b < 0 ? -b : b) % 1000000000;
    char text[40];
    // %09lld pads the fraction to nine digits, so 5 billionths is written ".000000005", not ".5".
    std::snprintf(text, sizeof text, "%s%lld.%09lld", b < 0 ? "-" : "", static_cast<long long>(whole),
                  static_cast<long long>(fraction));
    const std::string withExponent = std::string(text) + "E+0";
    // ASSERT stops at the first mismatch instead of reporting thousands of them.
    ASSERT_EQ(ParseFloat(text), ParseFloat(withExponent)) << text;
  }
}

}  // namespace
}  // namespace qlr
