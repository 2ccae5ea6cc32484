/*
 * Tests TextCell, a value that holds one text. A cell must give back any text unchanged and equal
 * a cell or text only when the texts match exactly. Number must produce the same text as
 * FormatNumber with NumberWidth and NumberDecimals, checked across many random values and near
 * rounding ties. Parse must match ParseFloat, down to the sign of zero, and Billionths must return
 * a count only for nine-decimal texts. Copies, moves and self-assignment must keep the text, and
 * the whole cell must be eight bytes.
 */
#include "project/text_cell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "project/numbers.h"

namespace qlr {
namespace {

TEST(TextCellTest, KeepsEveryTextAsWritten) {
  // The list mixes words, whole numbers, nine-decimal numbers and texts longer than seven bytes
  // with near misses of the nine-decimal form (a plus sign, a leading zero or blank, one decimal
  // more or less), so each must come back exactly as written.
  const std::vector<std::string> texts = {
      "", "Image", "-9999", "120.5", "1", "0.000000000", "-0.000000000", "-89.500000000",
      "-32768.000000000", "1234567.123456790", "00.000000000", "+1.000000000", "1.00000000",
      "1.0000000000", "-.500000000", "12345678", "a text much longer than seven bytes",
      "1152921504.000000000", "99999999999.000000000", "-1e3", " 1.000000000"};
  for (const std::string& text : texts) {
    const TextCell cell(text);
    EXPECT_EQ(cell.str(), text);
    EXPECT_EQ(cell.size(), text.size()) << text;
    EXPECT_TRUE(cell == text) << text;
    EXPECT_EQ(cell.empty(), text.empty());
  }
}

TEST(TextCellTest, CellsAreEqualExactlyWhenTheirTextsAre) {
  const std::vector<std::string> texts = {"0.000000000", "-0.000000000", "0.0", "0",
                                          "120.5", "120.500000000", "a long heap text one",
                                          "a long heap text two", ""};
  for (const auto& a : texts) {
    for (const auto& b : texts) {
      // Every ordered pair is tried, a cell with itself included, so "0.000000000" and
      // "-0.000000000" must differ even though their numbers are equal.
      EXPECT_EQ(TextCell(a) == TextCell(b), a == b) << a << " vs " << b;
    }
  }
}

// A cell is compared with a text in its own encoding: every kind against texts of every kind,
// near misses (another sign, a digit more or less, a blank) included.
TEST(TextCellTest, EqualsATextExactlyWhenItsTextIsThatText) {
  const std::vector<std::string> texts = {
      "", "Image", "Imag", "Image ", "7", "07", "-9999", "9999", "0.000000000", "-0.000000000",
      "0.00000000", "-89.500000000", "89.500000000", "-89.5000000000", "-89.500000001",
      "123456.123456789", "1152921504.000000000", "a long heap text one", "a long heap text on"};
  for (const auto& a : texts) {
    for (const auto& b : texts) EXPECT_EQ(TextCell(a) == std::string_view(b), a == b) << a << " vs " << b;
  }
}

TEST(TextCellTest, NumberIsTheNineDecimalText) {
  for (double v : {0.0, -0.0, -88.123456789, 33.5, -32768.0, 1e-10, -9999.0, 0.1234567895}) {
    // -0.0 is included, so the sign of zero must follow the formatter's text.
    EXPECT_EQ(TextCell::Number(v).str(), FormatNumber(v, NumberWidth, NumberDecimals));
  }
}

// Number makes most cells without writing the text; it must agree with the formatter
// everywhere, ties and near-ties of the ninth decimal included.
TEST(TextCellTest, NumberAgreesWithTheFormatterNearRoundingTies) {
  // The fixed seed makes the 200000 values the same on every run, so a failure can be repeated.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> coordinate(-400.0, 400.0);
  std::uniform_real_distribution<double> wide(-2e6, 2e6);
  std::uniform_int_distribution<long long> billionths(-999999999999999LL, 999999999999999LL);
  std::uniform_real_distribution<double> nudge(-2e-3, 2e-3);
  std::vector<double> values = {0.0, -0.0, 1e-12, -1e-12, 5e-10, -5e-10, 1.5e-9, 2.5e-9,
                                999999.9999999995, -999999.9999999995, 1e6, -1e6, 0.1234567895};
  for (int i = 0; i < 200000; ++i) {
    // The four kinds take turns, 50000 values each.
    switch (i % 4) {
      case 0: values.push_back(coordinate(random)); break;
      case 1: values.push_back(wide(random)); break;
      // Near whole and half billionths, where the rounding is decided.
      case 2: values.push_back(static_cast<double>(billionths(random)) / 1e9); break;
      default:
        // For example, 123 billionths plus 0.5 gives 0.0000001235, a tie at the ninth decimal, and
        // the nudge moves it up to 0.002 billionths to either side. The modulo keeps the size
        // below 1000.
        values.push_back(
            (static_cast<double>(billionths(random) % 1000000000000LL) + 0.5 + nudge(random)) / 1e9);
    }
  }
  for (double v : values) {
    const std::string text = FormatNumber(v, NumberWidth, NumberDecimals);
    const TextCell cell = TextCell::Number(v);
    // ASSERT stops at the first mismatch instead of reporting thousands.
    ASSERT_EQ(cell.str(), text) << v;
    // A cell from Number must equal the cell built from its written text, so equality cannot
    // depend on how the cell was made.
    ASSERT_TRUE(cell == TextCell(text)) << text;
  }
}

TEST(TextCellTest, ParseAgreesWithParseFloat) {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> coordinate(-400.0, 400.0);
  std::uniform_real_distribution<double> large(-5e9, 5e9);
  for (int i = 0; i < 20000; ++i) {
    // Every tenth value is large, up to 5e9 in size.
    const double v = (i % 10 == 0) ? large(random) : coordinate(random);
    const TextCell cell = TextCell::Number(v);
    const std::string text = cell.str();
    ASSERT_EQ(cell.Parse(), ParseFloat(text)) << text;
  }
  for (const char* text : {"-0.000000000", "0.000000000", "120.5", "abc", "", "-9999"}) {
    EXPECT_EQ(TextCell(text).Parse(), ParseFloat(text)) << text;
    // The signbit check is needed because == treats -0.0 and 0.0 as equal.
    EXPECT_EQ(std::signbit(TextCell(text).Parse()), std::signbit(ParseFloat(text))) << text;
  }
}

// Only the nine-decimal texts of FormatNumber are kept as billionths; "-0.000000000" is zero.
TEST(TextCellTest, BillionthsOfTheNineDecimalTextsOnly) {
  // Nine decimals read as one whole count: -88.311256001 becomes -88311256001.
  EXPECT_EQ(TextCell("-88.311256001").Billionths(), std::optional<std::int64_t>(-88311256001));
  EXPECT_EQ(TextCell::Number(33.5).Billionths(), std::optional<std::int64_t>(33500000000));
  EXPECT_EQ(TextCell("-0.000000000").Billionths(), std::optional<std::int64_t>(0));
  // These texts have too few decimals ("1.5"), none ("-9999"), too many ("12.3456789012") or no
  // text at all.
  for (const char* text : {"1.5", "120.5", "-9999", "", "12.3456789012"}) {
    EXPECT_EQ(TextCell(text).Billionths(), std::nullopt) << text;
  }
}

TEST(TextCellTest, CopiesAndMovesKeepTheText) {
  TextCell heap("a text that lives on the heap");
  TextCell copy = heap;
  TextCell moved = std::move(heap);
  EXPECT_EQ(copy.str(), "a text that lives on the heap");
  EXPECT_EQ(moved.str(), "a text that lives on the heap");
  copy = TextCell("short");
  EXPECT_EQ(copy.str(), "short");
  copy = moved;
  EXPECT_EQ(copy, moved);
  // Assigning through a reference to itself makes the self-assignment.
  const TextCell& same = copy;
  copy = same;  // self-assignment keeps the text
  EXPECT_EQ(copy.str(), "a text that lives on the heap");
}

// The size is checked exactly, so any added member fails here.
TEST(TextCellTest, IsEightBytes) { EXPECT_EQ(sizeof(TextCell), 8u); }

}  // namespace
}  // namespace qlr
