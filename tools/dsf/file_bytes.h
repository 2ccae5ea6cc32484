#pragma once
// Whole-file reads and writes for the stand-in programs.

#include <string>
#include <string_view>

namespace qlr::dsf {

// Reads the whole file; false when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// Writes the bytes to path through a temporary file beside it, so that a failure never leaves
// a half-written file under the final name; throws std::runtime_error on failure.
void WriteFileBytes(const std::string& path, std::string_view bytes);

// Writes the bytes straight into whatever the name stands for, as DSFTool writes its text and
// raster files: through a link, and leaving what it wrote behind when it fails; throws
// std::runtime_error on failure.
void WriteFileBytesInPlace(const std::string& path, std::string_view bytes);

}  // namespace qlr::dsf
