#pragma once
// What a file's first bytes say it is: a plain DSF or a 7z archive. 7-Zip's exit status does not
// prove that it wrote what it was asked for, so an archive it made is looked at before it is
// trusted. (A DSF that DSFTool made is checked whole: dsf_envelope.h.)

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
