/*
 * Builds and parses DSF file bytes. SaveContainer writes the header, then the five atoms in
 * kAtomCodes order, each payload built by its own function, then the MD5 digest of all that came
 * before. LoadContainer checks magic, version and digest before reading anything. It then walks
 * the atoms, skipping unknown IDs, parsing each known one with its reader and requiring each of
 * the five exactly once. The payload readers share ByteReader and report its damaged flag instead
 * of throwing.
 */
#include "dsf/dsf_container.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "dsf/md5_digest.h"

namespace qlr::dsf {

namespace {

constexpr std::size_t kHeaderSize = 12;      // "XPLNEDSF" and the version
constexpr std::size_t kAtomHeaderSize = 8;   // atom ID and atom size

// Little-endian: the value 0x0102 in 4 bytes is written 02 01 00 00.
void PutFixedWidth(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The reverse of PutFixedWidth; the caller keeps at + count within bytes.
std::uint64_t GetFixedWidth(std::string_view bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) {
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

void PutText(std::string& out, std::string_view text) {
  PutVarint(out, text.size());
  out += text;
}

// X-Plane writes an atom ID as the 32-bit value of a four-character code such as 'HEAD'.
constexpr std::uint32_t AtomId(std::string_view code) {
  std::uint32_t id = 0;
  for (char c : code) id = (id << 8) | static_cast<unsigned char>(c);
  return id;
}

void PutAtom(std::string& out, std::string_view code, const std::string& payload) {
  // The limit is lowered by the header size because the stored size counts the 8 header bytes too
  // and must fit in 32 bits.
  if (payload.size() > std::numeric_limits<std::uint32_t>::max() - kAtomHeaderSize) {
    throw std::runtime_error("the " + std::string(code) + " atom would be larger than a DSF atom can be");
  }
  PutFixedWidth(out, AtomId(code), 4);
  PutFixedWidth(out, payload.size() + kAtomHeaderSize, 4);
  out += payload;
}

std::string PropertiesPayload(const Container& c) {
  std::string p;
  PutVarint(p, c.properties.size());
  for (const auto& [name, value] : c.properties) {
    PutText(p, name);
    PutText(p, value);
  }
  return p;
}

std::string DefsPayload(const Container& c) {
  std::string p;
  // One count and list per definition kind, in DefKind order, which ReadDefs reads back in the
  // same order.
  for (const auto& list : c.defs) {
    PutVarint(p, list.size());
    for (const std::string& name : list) PutText(p, name);
  }
  return p;
}

std::string HeightsPayload(const Container& c) {
  std::string p;
  PutSigned(p, c.heights.scale);
  PutSigned(p, c.heights.offset);
  return p;
}

std::string RastersPayload(const Container& c) {
  std::string p;
  PutVarint(p, c.rasters.size());
  for (const Raster& r : c.rasters) {
    // The field order here must match ReadRasters exactly.
    for (std::int64_t v : {r.version, r.bytesPerSample, r.flags, r.width, r.height}) PutSigned(p, v);
    PutSigned(p, r.scale);
    PutSigned(p, r.offset);
    PutText(p, r.samples);
  }
  return p;
}

bool ReadProperties(std::string_view payload, Container& c) {
  ByteReader in(payload);
  std::uint64_t count = in.Varint();
  // The loop stops at the first damaged read rather than running on a count read from a damaged
  // payload.
  for (std::uint64_t i = 0; i < count && !in.damaged(); ++i) {
    std::string name(in.Text());
    std::string value(in.Text());
    c.properties.emplace_back(std::move(name), std::move(value));
  }
  return !in.damaged();
}

bool ReadDefs(std::string_view payload, Container& c) {
  ByteReader in(payload);
  for (auto& list : c.defs) {
    std::uint64_t count = in.Varint();
    for (std::uint64_t i = 0; i < count && !in.damaged(); ++i) list.emplace_back(in.Text());
  }
  return !in.damaged();
}

bool ReadHeights(std::string_view payload, Container& c) {
  ByteReader in(payload);
  c.heights.scale = in.Signed();
  c.heights.offset = in.Signed();
  return !in.damaged();
}

bool ReadRasters(std::string_view payload, Container& c) {
  ByteReader in(payload);
  std::uint64_t count = in.Varint();
  for (std::uint64_t i = 0; i < count && !in.damaged(); ++i) {
    Raster r;
    for (std::int64_t* v : {&r.version, &r.bytesPerSample, &r.flags, &r.width, &r.height}) {
      *v = in.Signed();
    }
    r.scale = in.Signed();
    r.offset = in.Signed();
    r.samples = in.Text();
    c.rasters.push_back(std::move(r));
  }
  return !in.damaged();
}

constexpr std::array<std::string_view, 5> kAtomCodes = {"PROP", "DEFS", "HGHT", "RAST", "BODY"};

int AtomIndex(std::uint64_t id) {
  for (std::size_t i = 0; i < kAtomCodes.size(); ++i) {
    if (AtomId(kAtomCodes[i]) == id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void PutVarint(std::string& out, std::uint64_t value) {
  // Seven bits per byte, lowest first, with the high bit marking that more follow: 300 is written
  // AC 02.
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
}

std::uint64_t ByteReader::Varint() {
  std::uint64_t value = 0;
  // Shifts 0 to 63 allow ten bytes. A tenth byte that still sets the high bit marks the reader
  // damaged, as does running out of bytes, and 0 is returned either way.
  for (int shift = 0; shift < 64; shift += 7) {
    if (pos_ >= data_.size()) {
      damaged_ = true;
      return 0;
    }
    auto byte = static_cast<unsigned char>(data_[pos_++]);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
  damaged_ = true;
  return 0;
}

std::uint8_t ByteReader::Byte() {
  if (pos_ >= data_.size()) {
    damaged_ = true;
    return 0;
  }
  return static_cast<std::uint8_t>(data_[pos_++]);
}

std::string_view ByteReader::Text() {
  std::uint64_t size = Varint();
  // pos_ never passes data_.size(), so the subtraction cannot wrap. The text is a view into the
  // payload, not a copy.
  if (damaged_ || size > data_.size() - pos_) {
    damaged_ = true;
    return {};
  }
  std::string_view text = data_.substr(pos_, size);
  pos_ += size;
  return text;
}

std::string SaveContainer(const Container& c) {
  std::string out;
  // The extra 4096 bytes are room for everything but the body.
  out.reserve(c.body.size() + 4096);
  out += kMagic;
  PutFixedWidth(out, kFormatVersion, 4);
  PutAtom(out, kAtomCodes[0], PropertiesPayload(c));
  PutAtom(out, kAtomCodes[1], DefsPayload(c));
  PutAtom(out, kAtomCodes[2], HeightsPayload(c));
  PutAtom(out, kAtomCodes[3], RastersPayload(c));
  PutAtom(out, kAtomCodes[4], c.body);
  out += MD5Digest(out);
  return out;
}

LoadResult LoadContainer(std::string_view bytes, Container& c) {
  if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic) {
    return LoadResult::NotDsf;
  }
  // Shorter than the header and the digest together.
  if (bytes.size() < kHeaderSize + kDigestSize) return LoadResult::Damaged;
  if (GetFixedWidth(bytes, 8, 4) != kFormatVersion) return LoadResult::UnknownVersion;
  // As X-Plane does: a file whose digest is not that of the rest is not read at all.
  const std::size_t end = bytes.size() - kDigestSize;
  if (bytes.substr(end) != MD5Digest(bytes.substr(0, end))) return LoadResult::Damaged;
  // c is cleared only after the digest matches, so a file refused before this point leaves c as it
  // was.
  c = Container{};
  bool seen[5] = {};
  std::size_t at = kHeaderSize;
  while (at < end) {
    if (end - at < kAtomHeaderSize) return LoadResult::Damaged;
    const std::uint64_t id = GetFixedWidth(bytes, at, 4);
    const std::uint64_t size = GetFixedWidth(bytes, at + 4, 4);
    // The size counts the atom header and must end by the digest; being at least 8, it also moves
    // at forward on each pass.
    if (size < kAtomHeaderSize || size > end - at) return LoadResult::Damaged;
    std::string_view payload = bytes.substr(at + kAtomHeaderSize, size - kAtomHeaderSize);
    at += size;
    int index = AtomIndex(id);
    if (index < 0) continue;  // an atom this reader does not know
    // A known atom given twice is refused.
    if (seen[index]) return LoadResult::Damaged;
    seen[index] = true;
    bool ok = true;
    switch (index) {
      case 0: ok = ReadProperties(payload, c); break;
      case 1: ok = ReadDefs(payload, c); break;
      case 2: ok = ReadHeights(payload, c); break;
      case 3: ok = ReadRasters(payload, c); break;
      default: c.body = payload; break;
    }
    if (!ok) return LoadResult::Damaged;
  }
  // Each of the five atoms must be present, even one with an empty payload.
  for (bool s : seen) {
    if (!s) return LoadResult::Damaged;
  }
  return LoadResult::Ok;
}

}  // namespace qlr::dsf
