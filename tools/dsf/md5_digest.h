#pragma once
// The MD5 digest with which every DSF file ends: that of all the bytes before it.

#include <string>
#include <string_view>

namespace qlr::dsf {

inline constexpr std::size_t kDigestSize = 16;

// The 16 bytes of the MD5 digest of `bytes`.
std::string MD5Digest(std::string_view bytes);

}  // namespace qlr::dsf
