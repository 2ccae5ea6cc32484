#pragma once
// Names for the cases of parameterised tests, so that CTest lists each case under a readable,
// stable name that `ctest -R` matches in full.

#include <string>
#include <string_view>

namespace qlr::test {

// A test name made from a case's text: letters and digits stay, "." and blanks become "_",
// other characters a word ("minus", "plus", "comma", "tab", "cr", "lf", "quote", "slash", or
// "x" and the byte in hexadecimal); an empty text is "empty".
std::string CaseName(std::string_view text);

// CaseName of the shortest text that reads back as the value ("%.15g": "-117.1234565",
// "1e-10", "inf", "nan").
std::string CaseName(double value);

}  // namespace qlr::test
