#pragma once
// The line the run drivers log, without the status line, around a run's output.

namespace qlr {

inline constexpr const char* RunSeparator = "-------------------------------------";

}  // namespace qlr
