#pragma once

namespace qlr {

// Rounding to nearest (ties to even) with every floating-point exception masked, so that a
// division by zero gives an infinity and an invalid operation a NaN, never a trap. Set at
// program start; threads started afterwards inherit it, and the worker sets it again.
void SetFloatingPointMode();

}  // namespace qlr
