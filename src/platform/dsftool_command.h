#pragma once
// The command that starts DSFTool. DSFTool is a Windows program, so it always runs through wine.

#include <string>
#include <string_view>

#include "platform/tool_process.h"

namespace qlr {

// "wine", the DSFTool path, the direction ("--dsf2text" or "--text2dsf"), the input and the
// output path; the three paths are quoted in the one-string form.
Command DSFToolCommand(const std::string& dsfToolPath, std::string_view direction,
                       const std::string& input, const std::string& output);

}  // namespace qlr
