#pragma once
// Replacing a file a user already has: its replacement is made under a temporary name in the
// same folder and moved over it in one rename, so that the name never stands for a file cut
// short. A replacement that failed is removed, and the earlier file stays as it was.

#include <string>

namespace qlr {

// The name beside `path` under which its replacement is made: same folder, so the final rename
// never crosses a file system.
std::string TemporarySibling(const std::string& path);

// Moves `from` over `to` in one rename. Throws std::runtime_error naming both when it fails.
void MoveIntoPlace(const std::string& from, const std::string& to);

// Removes a file if it is there; never throws.
void RemoveQuietly(const std::string& path);

}  // namespace qlr
