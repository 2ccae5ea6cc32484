#pragma once
// The command that has 7-Zip pack a file into a new archive.

#include <string>

#include "platform/tool_process.h"

namespace qlr {

// The 7-Zip path, "a", "-o" joined to the folder, the archive and the file; the paths and the
// "-o" part are quoted in the one-string form. 7-Zip stores the file under its own name.
Command SevenZipPackCommand(const std::string& sevenZipPath, const std::string& folder,
                            const std::string& archive, const std::string& file);

}  // namespace qlr
