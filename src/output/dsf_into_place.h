#pragma once
// Making a DSF without risking the one a user already has. DSFTool writes to a temporary name in
// the destination's own folder; only a conversion that exited 0 and left a whole DSF (DSFTool can
// exit 0 after writing something else, or a DSF cut short on a full disk) is moved over the
// destination, in one rename. A failed conversion leaves the earlier file as it was and no
// temporary file behind.

#include <string>

#include "platform/tool_process.h"
#include "project/file_replacement.h"

namespace qlr {

// Runs DSFTool's --text2dsf from `textPath` into `outputPath` (normally a temporary sibling).
// True when DSFTool exited 0 and `outputPath` is a whole DSF (IsCompleteDSF); otherwise removes
// whatever it left at `outputPath` and returns false.
bool ConvertTextToDSF(ToolRunner& runner, const std::string& dsfToolPath,
                      const std::string& textPath, const std::string& outputPath);

}  // namespace qlr
