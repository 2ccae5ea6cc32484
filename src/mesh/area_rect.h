#pragma once
// The scenery area: the rectangle of longitude and latitude that the image grid covers.

#include "project/program_state.h"

namespace qlr {

struct AreaRect {
  double west = 0, east = 0, south = 0, north = 0;
};

inline AreaRect SceneryArea(const RunGlobals& g) {
  return {g.AreaWest, g.AreaEast, g.AreaSouth, g.AreaNorth};
}

}  // namespace qlr
