/*
 * Latitude-dependent scale and Mercator conversions. All of them compute in long double with a
 * long double pi and round to double only once, on return.
 */
#include "project/geo.h"

#include <cmath>

namespace qlr {

namespace {
constexpr long double kPi = 3.141592653589793238462643383279502884L;
}

// The formulas are evaluated in extended precision and rounded to double once, at the end.
MetersPerDegreeResult MetersPerDegree(double latitudeDegrees) {
  // The conversion to radians is done inline here, so that phi stays in long double.
  const long double phi = static_cast<long double>(latitudeDegrees) * kPi / 180.0L;
  MetersPerDegreeResult result;
  // A cosine series in multiples of the latitude. At 0° every cosine is 1, which gives 111412.84 -
  // 93.5 + 0.118 = 111319.458 m per degree of longitude. At 90° all three cosines are 0.
  result.longitude = static_cast<double>(111412.84L * std::cos(phi) - 93.5L * std::cos(3 * phi) +
                                         0.118L * std::cos(5 * phi));
  // At 0° this gives 111132.92 - 559.82 + 1.175 - 0.0023 = 110574.2727 m, and at 90° it gives
  // 111693.9173 m, so a degree of latitude grows toward the poles.
  result.latitude = static_cast<double>(111132.92L - 559.82L * std::cos(2 * phi) +
                                        1.175L * std::cos(4 * phi) -
                                        0.0023L * std::cos(6 * phi));
  return result;
}

double MercatorY(double phi) {
  // Latitude 0 gives ln(tan(pi/4)) = 0. The value grows without bound as the latitude nears ±pi/2.
  return static_cast<double>(std::log(std::tan(kPi / 4 + static_cast<long double>(phi) / 2)));
}

double InverseMercatorY(double y) {
  // The inverse of MercatorY: y = 0 gives 2·atan(1) - pi/2 = 0.
  return static_cast<double>(2 * std::atan(std::exp(static_cast<long double>(y))) - kPi / 2);
}

double MercatorOfDegrees(double latitudeDegrees) {
  return MercatorY(DegreesToRadians(latitudeDegrees));
}

double DegreesOfMercator(double y) { return RadiansToDegrees(InverseMercatorY(y)); }

double DegreesToRadians(double degrees) {
  return static_cast<double>(static_cast<long double>(degrees) * kPi / 180.0L);
}

double RadiansToDegrees(double radians) {
  return static_cast<double>(static_cast<long double>(radians) * 180.0L / kPi);
}

}  // namespace qlr
