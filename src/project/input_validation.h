#pragma once
// The checks a run's settings and tool paths must pass before the run turns them into the
// image grid: the mistakes a user makes most.

#include "project/message_log.h"
#include "project/settings.h"
#include "project/tool_paths.h"

namespace qlr {

// True when every check passes. The first check that fails logs its message with the status
// line and ends the checking. Changes nothing.
bool ValidateInputs(const Settings& settings, const ToolPaths& paths, MessageLog& log);

}  // namespace qlr
