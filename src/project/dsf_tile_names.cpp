#include "project/dsf_tile_names.h"

#include <cmath>

#include "project/numbers.h"

namespace qlr {

namespace {

// A sign, then the whole number's digits padded with zeros in front to `digits`. Zero (also
// negative zero) counts as positive.
std::string SignedDigits(double x, std::size_t digits) {
  std::string text = FormatNumber(std::fabs(x), 1, 0);
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  text.insert(0, 1, x < 0 ? '-' : '+');
  return text;
}

}  // namespace

double FloorToTen(double x) { return std::floor(x / 10) * 10; }

std::string FormatLongitude(double x) { return SignedDigits(x, 3); }

std::string FormatLatitude(double x) { return SignedDigits(x, 2); }

std::string TileName(double lon, double lat) {
  return FormatLatitude(std::floor(lat)) + FormatLongitude(std::floor(lon));
}

std::string TileFolderName(double lon, double lat) {
  return FormatLatitude(FloorToTen(std::floor(lat))) + FormatLongitude(FloorToTen(std::floor(lon)));
}

}  // namespace qlr
