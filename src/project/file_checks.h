#pragma once
// Existence tests that never throw: a path that cannot be examined counts as not there.

#include <string>

namespace qlr {

// Anything (file, folder, device) exists at the path.
bool PathExists(const std::string& path);
// Something that is not a folder exists at the path.
bool FileExists(const std::string& path);
// A folder exists at the path.
bool DirectoryExists(const std::string& path);

}  // namespace qlr
