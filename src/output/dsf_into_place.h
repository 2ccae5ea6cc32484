#pragma once
// Making a DSF without risking the one a user already has. DSFTool writes to a temporary name in
// the destination's own folder; only a conversion that exited 0 and left a DSF (a file that
// begins with "XPLNEDSF": DSFTool can exit 0 after writing something else) is moved over the
// destination, in one rename. A failed conversion leaves the earlier file as it was and no
// temporary file behind.

#include <string>

#include "platform/tool_process.h"

namespace qlr {

// The name beside `path` under which its replacement is made: same folder, so the final rename
// never crosses a file system.
std::string TemporarySibling(const std::string& path);

// Runs DSFTool's --text2dsf from `textPath` into `outputPath` (normally a temporary sibling).
// True when DSFTool exited 0 and `outputPath` is a DSF; otherwise removes whatever it left at
// `outputPath` and returns false.
bool ConvertTextToDSF(ToolRunner& runner, const std::string& dsfToolPath,
                      const std::string& textPath, const std::string& outputPath);

// Moves `from` over `to` in one rename. Throws std::runtime_error naming both when it fails.
void MoveIntoPlace(const std::string& from, const std::string& to);

// Removes a file if it is there; never throws.
void RemoveQuietly(const std::string& path);

}  // namespace qlr
