#pragma once
// Writing small text files (input files, the paths file): every line ended by LF.

#include <string>
#include <vector>

namespace qlr {

// Creates or overwrites the file with the lines, each followed by LF. Throws std::runtime_error
// naming the file when it cannot be created or written.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace qlr
