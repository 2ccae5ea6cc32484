#pragma once
// Geographic formulas shared by the run set-up, the mesh steps and the writers.

namespace qlr {

struct MetersPerDegreeResult {
  double longitude = 0;  // metres per degree of longitude
  double latitude = 0;   // metres per degree of latitude
};

// Metres per degree of longitude and of latitude at a latitude given in degrees.
MetersPerDegreeResult MetersPerDegree(double latitudeDegrees);

// Mercator ordinate of a latitude in radians, and back.
double MercatorY(double phi);
double InverseMercatorY(double y);

// The Mercator ordinate of a latitude given in degrees.
double MercatorOfDegrees(double latitudeDegrees);
// The latitude in degrees of a Mercator ordinate.
double DegreesOfMercator(double y);

// Degree <-> radian conversions around the Mercator helpers.
double DegreesToRadians(double degrees);
double RadiansToDegrees(double radians);

}  // namespace qlr
