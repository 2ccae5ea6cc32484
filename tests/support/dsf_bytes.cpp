/*
 * Builds DSF byte strings for tests. DSFAtom packs one atom, DSFFile frames atoms with the magic,
 * the version and a trailing MD5, and BrokenDSFs makes damaged copies of what CompleteDSF returns.
 */
#include "support/dsf_bytes.h"

#include "dsf/md5_digest.h"

namespace qlr::test {

namespace {

constexpr std::size_t kAtomHeaderSize = 8;

void PutLittleEndian32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string DSFAtom(std::string_view code, std::string_view payload, std::optional<std::uint32_t> size) {
  std::uint32_t id = 0;
  // The code's characters are folded big-endian into the ID, which is then written little-endian,
  // so "HEAD" lands in the file as the bytes D, A, E, H.
  for (char c : code) id = (id << 8) | static_cast<unsigned char>(c);
  std::string atom;
  PutLittleEndian32(atom, id);
  // A given size is written as it is, so a test can state a size that does not match the payload.
  PutLittleEndian32(atom, size.value_or(static_cast<std::uint32_t>(payload.size() + kAtomHeaderSize)));
  atom += payload;
  return atom;
}

std::string DSFFile(std::string_view atoms, std::uint32_t version) {
  std::string file = "XPLNEDSF";
  PutLittleEndian32(file, version);
  file += atoms;
  file += dsf::MD5Digest(file);
  return file;
}

std::string CompleteDSF(std::string_view payload) { return DSFFile(DSFAtom("HEAD", payload)); }

std::vector<BrokenDSF> BrokenDSFs(std::string_view payload) {
  const std::string whole = CompleteDSF(payload);
  // The first atom starts after the 8-byte magic and the 4-byte version.
  const std::size_t atomStart = 12;
  std::string wrongDigest = whole;
  // Flipping the lowest bit of the digest's last byte keeps the length right but makes the digest
  // wrong.
  wrongDigest.back() ^= 0x01;
  return {
      {"DSFCutInsideTheHeader", whole.substr(0, 10)},
      {"DSFCutInsideTheAtom", whole.substr(0, atomStart + kAtomHeaderSize + payload.size() / 2)},
      {"DSFCutJustBeforeTheDigest", whole.substr(0, whole.size() - dsf::kDigestSize)},
      {"DSFCutOneByteShort", whole.substr(0, whole.size() - 1)},
      {"DSFWithAWrongDigest", wrongDigest},
  };
}

}  // namespace qlr::test
