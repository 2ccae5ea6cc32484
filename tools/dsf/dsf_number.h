#pragma once
// Numbers of the DSF text as fixed-point values in billionths. Every value of a DSF text has at
// most nine decimals when DSFTool prints it, so billionths keep a text -> DSF -> text round trip
// exact; parsing and printing are done by hand and never depend on the process locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace qlr::dsf {

using Fixed = std::int64_t;
inline constexpr Fixed kUnit = 1'000'000'000;

// Reads a decimal number ("-12.5", "+3", "0.000015259", "1e-3") and rounds it to billionths,
// halves away from zero. False when the text is not wholly a number or its size exceeds 4e9.
bool ParseFixed(std::string_view text, Fixed& value);

// Reads a whole decimal number (optional sign, digits only).
bool ParseInteger(std::string_view text, std::int64_t& value);

// Writes value with 0 to 9 decimals (rounded half away from zero) at out; returns the end.
// out needs room for 32 characters.
char* WriteFixed(char* out, Fixed value, int decimals);
void AppendFixed(std::string& out, Fixed value, int decimals);

// Writes a whole number at out (room for 21 characters); returns the end.
char* WriteInteger(char* out, std::int64_t value);

}  // namespace qlr::dsf
