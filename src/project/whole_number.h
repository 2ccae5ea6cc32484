#pragma once
// Reading whole numbers typed into the window (image counts, first image numbers).

#include <optional>
#include <stdexcept>
#include <string_view>

namespace qlr {

// A whole decimal number in 32 bits: leading blanks and tabs, an optional sign, digits and
// nothing after them. Anything else ("2.5", "3 ", "", "1e3", a number beyond 32 bits) gives
// nothing.
std::optional<int> ReadWholeNumber(std::string_view text);

// Raised when a field that must hold a whole number does not.
class NumberConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole number in the text; throws NumberConversionError naming the field otherwise.
int RequireWholeNumber(std::string_view text, std::string_view fieldName);

}  // namespace qlr
