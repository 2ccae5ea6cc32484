#pragma once
// The generation drivers a run can start. The window's worker takes them as plain functions, so
// the program wires the real drivers and tests can put their own in place.

#include <functional>

namespace qlr {

struct Generation;
class RunContext;

using RunDriver = std::function<void(Generation&, RunContext&)>;

struct RunDrivers {
  RunDriver xplane;  // Generate X-Plane; also every generation of a batch
  RunDriver ac3d;    // Generate AC3D
};

}  // namespace qlr
