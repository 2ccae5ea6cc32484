#pragma once
// Making a DSF without risking the one a user already has. DSFTool writes to a temporary name in
// the destination's own folder; only a conversion that exited 0 and left a DSF (a file that
// begins with "XPLNEDSF": DSFTool can exit 0 after writing something else) is moved over the
// destination, in one rename. A failed conversion leaves the earlier file as it was and no
// temporary file behind.

#include <string>

#include "platform/tool_process.h"
#include "project/file_replacement.h"

namespace qlr {

// Runs DSFTool's --text2dsf from `textPath` into `outputPath` (normally a temporary sibling).
// True when DSFTool exited 0 and `outputPath` is a DSF; otherwise removes whatever it left at
// `outputPath` and returns false.
bool ConvertTextToDSF(ToolRunner& runner, const std::string& dsfToolPath,
                      const std::string& textPath, const std::string& outputPath);

}  // namespace qlr
