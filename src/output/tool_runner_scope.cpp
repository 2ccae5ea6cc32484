/*
 * Hands the steps the runner lent by ToolRunnerScope and throws when no runner is lent.
 */
#include "output/tool_runner_scope.h"

#include <stdexcept>

namespace qlr {

ToolRunner& CurrentToolRunner(const Generation& gen) {
  if (gen.tools == nullptr) {
    throw std::logic_error("An outside program was needed outside a generation run");
  }
  return *gen.tools;
}

}  // namespace qlr
