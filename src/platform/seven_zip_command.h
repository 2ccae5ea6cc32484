#pragma once
// The commands that have 7-Zip unpack, pack and test an archive.

#include <string>

#include "platform/tool_process.h"

namespace qlr {

// The 7-Zip path, "e", "-o" joined to the folder, and the archive: unpacks every file of the
// archive into the folder. 7-Zip knows an archive by its first bytes, so the archive may bear
// any name (an installed tile keeps its ".dsf").
Command SevenZipUnpackCommand(const std::string& sevenZipPath, const std::string& folder,
                              const std::string& archive);

// The 7-Zip path, "a", "-o" joined to the folder, the archive and the file; the paths and the
// "-o" part are quoted in the one-string form. 7-Zip stores the file under its own name.
Command SevenZipPackCommand(const std::string& sevenZipPath, const std::string& folder,
                            const std::string& archive, const std::string& file);

// The 7-Zip path, "t" and the archive: 7-Zip reads the whole archive and exits 0 only when
// every file in it is whole.
Command SevenZipTestCommand(const std::string& sevenZipPath, const std::string& archive);

}  // namespace qlr
