#pragma once
// Replacing a DSF with the conversion of a text, keeping the earlier DSF when the conversion
// fails (a writer that gathers what earlier runs made must not lose it to one bad conversion).

#include <string>

#include "platform/tool_process.h"

namespace qlr {

// Has DSFTool convert `textPath` into a temporary sibling of `dsfPath` and moves that over
// `dsfPath`. Returns false, with `dsfPath` as it was and nothing left behind, when DSFTool exits
// with an error or writes no whole DSF. Throws std::runtime_error when the move fails (the
// temporary file is removed) and ToolStartError when DSFTool cannot be started.
bool ReplaceDSFFromText(ToolRunner& runner, const std::string& dsfToolPath, const std::string& textPath,
                        const std::string& dsfPath);

}  // namespace qlr
