#pragma once
// Builders and readers for point lists in the mesh geometry tests.

#include <initializer_list>
#include <utility>
#include <vector>

#include "mesh/point_list.h"

namespace qlr::test {

inline MeshPoint Point(double x, double y, double z = 0, double normalX = 0, double normalZ = 0,
                       double s = 0, double t = 0) {
  return {x, y, z, normalX, normalZ, s, t};
}

inline PointList ListOf(std::initializer_list<MeshPoint> points) {
  PointList list;
  for (const MeshPoint& p : points) list.push_back(p);
  return list;
}

// The places of the list's points, in order.
inline std::vector<std::pair<double, double>> Places(const PointList& list) {
  std::vector<std::pair<double, double>> places;
  for (const MeshPoint& p : list) places.emplace_back(p[RowLon], p[RowLat]);
  return places;
}

}  // namespace qlr::test
