#pragma once
// Replacing a file a user already has: its replacement is made under a temporary name in the
// same folder and moved over it in one rename, so that the name never stands for a file cut
// short. A replacement that failed is removed, and the earlier file stays as it was.
//
// A temporary name is this program's own, but what stands there when a step begins is not: a
// file or folder left by a run that was killed, or a link that would carry the write into the
// file it points at (an installed tile, say). So the name is cleared first, and the new entry is
// made exclusively: never reused, and no link followed.

#include <string>

namespace qlr {

// The name beside `path` under which its replacement is made: same folder, so the final rename
// never crosses a file system.
std::string TemporarySibling(const std::string& path);

// Removes whatever stands at a temporary name: a file, a link (itself, never what it points
// at) or a folder with everything in it (links inside it are removed, not followed). Never
// throws; a name that cannot be cleared makes the exclusive creation after it fail.
void ClearTemporaryName(const std::string& path);

// Clears the temporary name and makes an empty file there for writing, exclusively and without
// following a link. Returns its descriptor, or -1 with errno set.
int CreateTemporaryFile(const std::string& path);

// Moves `from` over `to` in one rename. Throws std::runtime_error naming both when it fails.
void MoveIntoPlace(const std::string& from, const std::string& to);

// Removes a file if it is there; never throws.
void RemoveQuietly(const std::string& path);

}  // namespace qlr
