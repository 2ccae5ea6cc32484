#pragma once
// DSF files made byte by byte for the tests: whole ones, as X-Plane frames every DSF ("XPLNEDSF",
// the version, top-level atoms, the MD5 digest of everything before it), and the broken ones a
// DSFTool that exits 0 can leave behind (cut short on a full disk, a wrong digest). Laid out
// apart from the program's check and the stand-in's writer (only the MD5 function is shared),
// so that neither is tested against itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlr::test {

// One top-level atom: its ID (a four-character code such as "HEAD", written as X-Plane writes
// it), its size (the payload's and the 8 bytes of the atom header, unless given) and the payload.
std::string DSFAtom(std::string_view code, std::string_view payload,
                    std::optional<std::uint32_t> size = std::nullopt);

// "XPLNEDSF", the version, `atoms` as they are, and the MD5 digest of all that.
std::string DSFFile(std::string_view atoms, std::uint32_t version = 1);

// A whole DSF whose one atom holds `payload`: what a conversion that worked leaves.
std::string CompleteDSF(std::string_view payload);

struct BrokenDSF {
  std::string name;
  std::string bytes;
};

// CompleteDSF(payload) cut short inside the header (after "XPLNEDSF"), inside the atom, just
// before the digest and one byte before the end, and with a wrong digest.
std::vector<BrokenDSF> BrokenDSFs(std::string_view payload = "new DSF");

}  // namespace qlr::test
