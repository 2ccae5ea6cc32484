#pragma once
// The text form of numbers. Every coordinate, elevation, normal and texture value travels
// through the program as decimal text, so these functions decide what every written file
// looks like. They are pure, locale-independent and safe on any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace qlr {

// Width and decimals used for coordinates, elevations, normals, texture and scale values.
inline constexpr int NumberWidth = 10;
inline constexpr int NumberDecimals = 9;

// Geometric tolerance (1e-9) and the tolerance for coincident vertices (1e-6).
inline constexpr double Epsilon = 1e-9;
inline constexpr double VertexTolerance = 1e-6;

// Sentinels: "no value" and "elevation comes from the DSF's elevation raster".
inline constexpr double NoValue = -9999.0;
inline constexpr double ElevationFromRaster = -32768.0;

// Longest text FormatNumberTo can produce for a finite value below 1e15 plus padding slack.
inline constexpr std::size_t FormatBufferSize = 64;

// Fixed-point text of value with exactly `decimals` decimals, at most 15 significant digits,
// halves rounded away from zero, "." as decimal point, blanks in front up to `width`.
std::string FormatNumber(double value, int width, int decimals);

// The same into a caller's buffer of at least FormatBufferSize bytes (no allocation); returns
// the number of characters written (no terminating zero).
std::size_t FormatNumberTo(char* out, double value, int width, int decimals);

// Reads a decimal number ("." as decimal point, optional exponent, surrounding control
// characters and blanks ignored) and rounds it to 9 decimals, ties to even. Anything that is
// not wholly such a number reads as 0. Never fails.
double ParseFloat(std::string_view text);

// True when the text contains "yes" in any case.
bool IsYes(std::string_view text);
// "yes" or "no".
std::string YesNo(bool flag);

// The program's version text, "1.5".
std::string GetVersion();

}  // namespace qlr
