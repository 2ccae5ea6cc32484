/*
 * Pins down which texts ReadWholeNumber accepts and the exact message that RequireWholeNumber
 * throws.
 */
#include "project/whole_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qlr {
namespace {

TEST(WholeNumberTest, ReadsOnlyWholeDecimalNumbers) {
  // Leading blanks and tabs and one sign are accepted, and trailing text of any kind is not;
  // 2147483647 passes while 2147483648 is refused, which fixes the range at that of a 32-bit int.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"2", 2},
      {"  12", 12},
      {"\t3", 3},
      {"+4", 4},
      {"-5", -5},
      {"007", 7},
      {"2147483647", 2147483647},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"2.5", std::nullopt},
      {"2.", std::nullopt},
      {"3 ", std::nullopt},
      {"1e3", std::nullopt},
      {"abc", std::nullopt},
      {"0x1F", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-3", std::nullopt},
      {"2147483648", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& [text, value] : cases)
    EXPECT_EQ(ReadWholeNumber(text), value) << "'" << text << "'";
}

TEST(WholeNumberTest, RequireNamesTheFieldAndTheText) {
  EXPECT_EQ(RequireWholeNumber(" 9", "The X start number"), 9);
  try {
    RequireWholeNumber("1.5", "The X start number");
    FAIL() << "no error";
  } catch (const NumberConversionError& e) {
    // The whole message is compared: the field name, then the text in double quotes, then the
    // fixed ending.
    EXPECT_STREQ(e.what(), "The X start number \"1.5\" is not a whole number");
  }
}

}  // namespace
}  // namespace qlr
