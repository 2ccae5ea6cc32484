#pragma once
// How often a mesh step advances the progress bar.

namespace qlr {

// count / steps rounded to the nearest whole number (halves to even), at least 1: the step
// advances the bar once per that many items.
long long ProgressInterval(long long count, long long steps);

}  // namespace qlr
