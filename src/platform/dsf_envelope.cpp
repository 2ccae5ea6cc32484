/*
 * Checks that a file is a whole DSF without reading its contents. The twelve-byte header must hold
 * the signature and version 1, the atom sizes must chain from the header exactly to the start of
 * the trailing MD5 digest, and the digest of every byte before it must equal the stored one. The
 * cheap checks run first, so a wrong or cut-short file is rejected before the whole file is
 * hashed.
 */
#include "platform/dsf_envelope.h"

#include <nettle/md5.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/file_signature.h"

namespace qlr {

namespace {

constexpr std::uintmax_t kHeaderSize = 12;  // "XPLNEDSF" and the version
constexpr std::uint32_t kVersion = 1;
constexpr std::uintmax_t kAtomHeaderSize = 8;  // atom ID and atom size
constexpr std::uintmax_t kDigestSize = MD5_DIGEST_SIZE;
// Hashing reads 1 MiB at a time, so a large tile is never held whole in memory.
constexpr std::size_t kChunkSize = 1 << 20;

template <std::size_t N>
using Bytes = std::array<std::uint8_t, N>;

template <std::size_t N>
bool ReadAt(std::ifstream& file, std::uintmax_t offset, Bytes<N>& bytes) {
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(reinterpret_cast<char*>(bytes.data()), N);
  return static_cast<bool>(file);
}

// Assembles a value stored least-significant byte first, whatever the host's byte order.
std::uint32_t LittleEndian32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

bool HeaderIsDSF(std::ifstream& file) {
  Bytes<kHeaderSize> header;
  if (!ReadAt(file, 0, header)) return false;
  // The version word comes right after the signature bytes.
  return std::equal(DSFSignature.begin(), DSFSignature.end(), header.begin()) &&
         LittleEndian32(header.data() + DSFSignature.size()) == kVersion;
}

// Only the atom headers are read: a file cut short inside an atom, or with bytes after the last
// one, shows in the sizes.
bool AtomsReachTheDigest(std::ifstream& file, std::uintmax_t digestStart) {
  std::uintmax_t at = kHeaderSize;
  while (at < digestStart) {
    Bytes<kAtomHeaderSize> atomHeader;
    // A gap too small for an atom header means the sizes do not land exactly on the digest.
    if (digestStart - at < kAtomHeaderSize || !ReadAt(file, at, atomHeader)) return false;
    const std::uint32_t size = LittleEndian32(atomHeader.data() + 4);
    // A size below the 8 header bytes would not move past its own header (0 would loop forever); a
    // size beyond the digest start marks an atom cut short.
    if (size < kAtomHeaderSize || size > digestStart - at) return false;
    at += size;
  }
  return true;
}

bool DigestMatches(std::ifstream& file, std::uintmax_t digestStart) {
  md5_ctx context;
  md5_init(&context);
  file.seekg(0);
  std::vector<std::uint8_t> chunk(kChunkSize);
  // Hashes exactly the bytes before the digest; for example, 2.5 MiB is read as two full chunks
  // and one of 0.5 MiB.
  for (std::uintmax_t left = digestStart; left > 0;) {
    const std::size_t size = static_cast<std::size_t>(std::min<std::uintmax_t>(left, chunk.size()));
    if (!file.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(size))) return false;
    md5_update(&context, size, chunk.data());
    left -= size;
  }
  Bytes<kDigestSize> computed;
  md5_digest(&context, computed.size(), computed.data());
  Bytes<kDigestSize> stored;
  // The stored digest is the file's last 16 bytes, the MD5 digest size.
  return ReadAt(file, digestStart, stored) && stored == computed;
}

}  // namespace

bool IsCompleteDSF(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A file must hold at least the header and the digest, 28 bytes; a file_size error, such as a
  // missing path, also gives false.
  if (ec || size < kHeaderSize + kDigestSize) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file || !HeaderIsDSF(file)) return false;
  // The digest takes the last kDigestSize bytes, so both remaining checks work on the span before
  // it.
  const std::uintmax_t digestStart = size - kDigestSize;
  return AtomsReachTheDigest(file, digestStart) && DigestMatches(file, digestStart);
}

}  // namespace qlr
