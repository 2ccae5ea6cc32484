/*
 * Builds the argument list that starts DSFTool under wine, so the first word is wine.
 */
#include "platform/dsftool_command.h"

namespace qlr {

Command DSFToolCommand(const std::string& dsfToolPath, std::string_view direction,
                       const std::string& input, const std::string& output) {
  // Only the direction stays unquoted, as it is a fixed flag, not a path.
  return {{"wine", false},
          {dsfToolPath, true},
          {std::string(direction), false},
          {input, true},
          {output, true}};
}

}  // namespace qlr
