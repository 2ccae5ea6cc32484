#pragma once
// What a file's first bytes say it is. DSFTool's and 7-Zip's exit statuses do not prove that
// they wrote what they were asked for (a DSFTool can exit 0 after writing an error text), so a
// file they made is looked at before it is trusted.

#include <string>
#include <string_view>

namespace qlr {

// The first eight bytes of every DSF file.
inline constexpr std::string_view DSFSignature = "XPLNEDSF";
// The first six bytes of every 7z archive.
inline constexpr std::string_view SevenZipSignature = "7z\xBC\xAF\x27\x1C";

// Up to `size` bytes from the start of the file: fewer when the file is shorter. Throws
// std::runtime_error with the system's reason when the file cannot be opened or read.
std::string ReadFileHead(const std::string& path, std::size_t size);

// True when the file can be read and begins with the signature; never throws.
bool FileBeginsWith(const std::string& path, std::string_view signature);

}  // namespace qlr
