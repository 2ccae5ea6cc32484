/*
 * Sets nearest rounding, masks every floating-point trap, clears pending flags.
 */
#include "project/floating_point_mode.h"

#include <fenv.h>

namespace qlr {

void SetFloatingPointMode() {
  fesetround(FE_TONEAREST);
  fedisableexcept(FE_ALL_EXCEPT);
  feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace qlr
