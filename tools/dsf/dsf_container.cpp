#include "dsf/dsf_container.h"

#include <cstring>

namespace qlr::dsf {

namespace {

constexpr std::string_view kChecksumTag = "CSUM";

void PutFixedWidth(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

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

void PutSection(std::string& out, std::string_view tag, const std::string& payload) {
  out += tag;
  PutFixedWidth(out, payload.size(), 8);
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

constexpr std::array<std::string_view, 5> kSectionTags = {"PROP", "DEFS", "HGHT", "RAST", "BODY"};

int SectionIndex(std::string_view tag) {
  for (std::size_t i = 0; i < kSectionTags.size(); ++i) {
    if (kSectionTags[i] == tag) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void PutVarint(std::string& out, std::uint64_t value) {
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
}

std::uint64_t ByteReader::Varint() {
  std::uint64_t value = 0;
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
  if (damaged_ || size > data_.size() - pos_) {
    damaged_ = true;
    return {};
  }
  std::string_view text = data_.substr(pos_, size);
  pos_ += size;
  return text;
}

std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string SaveContainer(const Container& c) {
  std::string out;
  out.reserve(c.body.size() + 4096);
  out += kMagic;
  PutFixedWidth(out, kFormatVersion, 4);
  PutSection(out, kSectionTags[0], PropertiesPayload(c));
  PutSection(out, kSectionTags[1], DefsPayload(c));
  PutSection(out, kSectionTags[2], HeightsPayload(c));
  PutSection(out, kSectionTags[3], RastersPayload(c));
  PutSection(out, kSectionTags[4], c.body);
  std::uint64_t sum = Checksum(out);
  out += kChecksumTag;
  PutFixedWidth(out, sum, 8);
  return out;
}

LoadResult LoadContainer(std::string_view bytes, Container& c) {
  constexpr std::size_t kHeader = 12;
  constexpr std::size_t kTrailer = 12;
  if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic) {
    return LoadResult::NotDsf;
  }
  if (bytes.size() < kHeader + kTrailer) return LoadResult::Damaged;
  if (GetFixedWidth(bytes, 8, 4) != kFormatVersion) return LoadResult::UnknownVersion;
  const std::size_t end = bytes.size() - kTrailer;
  if (bytes.substr(end, 4) != kChecksumTag ||
      GetFixedWidth(bytes, end + 4, 8) != Checksum(bytes.substr(0, end))) {
    return LoadResult::Damaged;
  }
  c = Container{};
  bool seen[5] = {};
  std::size_t at = kHeader;
  while (at < end) {
    if (end - at < 12) return LoadResult::Damaged;
    std::string_view tag = bytes.substr(at, 4);
    std::uint64_t size = GetFixedWidth(bytes, at + 4, 8);
    at += 12;
    if (size > end - at) return LoadResult::Damaged;
    std::string_view payload = bytes.substr(at, size);
    at += size;
    int index = SectionIndex(tag);
    if (index < 0) continue;  // a section this reader does not know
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
  for (bool s : seen) {
    if (!s) return LoadResult::Damaged;
  }
  return LoadResult::Ok;
}

}  // namespace qlr::dsf
