#pragma once
// The process runner of a driver call: the driver makes one after its gate and lends it to the
// steps through gen.tools for the rest of the call.

#include "platform/tool_process.h"
#include "project/program_state.h"

namespace qlr {

// Lends a runner to the steps for its own lifetime: gen.tools points at it from construction
// and is reset on every way out of the scope (normal end, cancel, a thrown step).
class ToolRunnerScope {
 public:
  ToolRunnerScope(Generation& gen, ToolRunner& runner) : gen_(gen) { gen_.tools = &runner; }
  ~ToolRunnerScope() { gen_.tools = nullptr; }
  ToolRunnerScope(const ToolRunnerScope&) = delete;
  ToolRunnerScope& operator=(const ToolRunnerScope&) = delete;

 private:
  Generation& gen_;
};

// The runner of the current driver call. Throws std::logic_error when a step that starts an
// outside program is called outside a driver call.
ToolRunner& CurrentToolRunner(const Generation& gen);

}  // namespace qlr
