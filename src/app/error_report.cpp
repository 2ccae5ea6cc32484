/*
 * Builds the support request and logs it after the run-error line; only that line also sets the
 * status line.
 */
#include "app/error_report.h"

#include "project/run_context.h"

namespace qlr {

std::string SendLogRequest() {
  return "Please send this log to \"" + std::string(SupportAddress) +
         "\" with the subject \"QLR error log\" so this problem can be analyzed and fixed.";
}

void ReportRunError(RunContext& ctx) {
  ctx.LogMessage(std::string(RunErrorMessage), true);
  ctx.LogMessage(SendLogRequest(), false);
}

}  // namespace qlr
