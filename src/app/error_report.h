#pragma once
// What a run tells the user when it fails for a reason other than the user's input.

#include <string>
#include <string_view>

namespace qlr {

class RunContext;

// Where users send the log of a failed run.
inline constexpr std::string_view SupportAddress = "support@quillmere.example";

inline constexpr std::string_view RunErrorMessage = "An error occurred! See Messages for more info.";

// "Please send this log to "<address>" with the subject "QLR error log" so this problem can be
// analyzed and fixed."
std::string SendLogRequest();

// Logs the report: the error line with the status line, then the request to send the log.
void ReportRunError(RunContext& ctx);

}  // namespace qlr
