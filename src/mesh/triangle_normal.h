#pragma once
// The upward unit normal of a terrain triangle in a local metric frame: x = (longitude - origin
// longitude) x 111120 x cos(latitude) metres to the east, y = elevation upward, z = -latitude x
// 111120 metres (to the south). Each point uses the cosine of its own latitude. The origin is
// the place whose normal is wanted: measured from the prime meridian instead, the change of the
// cosine across a triangle, times the whole longitude, shears x against z by up to several times
// the triangle's own width, and tilts the normals of sloping ground far off the slope.

namespace qlr {

struct Vector3 {
  double x = 0, y = 0, z = 0;
};

// The point of a vertex (degrees, degrees, metres) in the local frame around originLongitude.
Vector3 LocalMetricPoint(double longitude, double latitude, double elevation, double originLongitude);

// unit(unit(p2 - p0) x unit(p1 - p0)), where unit of a vector of length exactly 0 is the zero
// vector. Points upward for a triangle that turns clockwise seen from above with north up; a
// triangle with two coincident points gives the zero vector.
Vector3 TriangleNormal(const Vector3& p0, const Vector3& p1, const Vector3& p2);

}  // namespace qlr
