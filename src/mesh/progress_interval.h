#pragma once
// How often a long step advances the progress bar: every `interval` items, where the interval
// is the item count divided by the number of steps the bar should take, rounded to the nearest
// whole number (halves to even), but at least 1.

namespace qlr {

long long ProgressInterval(long long count, long long steps);

}  // namespace qlr
