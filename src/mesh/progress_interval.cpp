/*
 * Rounds count / steps to nearest, halves to even, via twice the remainder: 10/4 gives 2, 14/4
 * gives 4.
 */
#include "mesh/progress_interval.h"

namespace qlr {

long long ProgressInterval(long long count, long long steps) {
  long long quotient = count / steps;
  const long long twiceRemainder = 2 * (count % steps);
  if (twiceRemainder > steps || (twiceRemainder == steps && quotient % 2 != 0)) ++quotient;
  return quotient < 1 ? 1 : quotient;
}

}  // namespace qlr
