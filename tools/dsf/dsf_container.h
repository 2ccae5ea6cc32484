#pragma once
// The stand-in DSF container: what a DSF text holds, in X-Plane's DSF envelope around atoms of
// this project's own design. The envelope is X-Plane's, so that whatever checks a DSF that DSFTool
// wrote (the header, the atoms running up to the digest, the digest) sees one; what the atoms hold
// is not X-Plane's, so X-Plane cannot use these files and this container cannot read X-Plane's.
//
// File layout (integers little-endian):
//   "XPLNEDSF", i32 format version (1),
//   top-level atoms, each an i32 atom ID (a four-character code, as X-Plane writes 'HEAD'), a u32
//   atom size that counts the 8 bytes of this atom header, and the payload:
//     'PROP' properties, 'DEFS' definitions, 'HGHT' elevation range, 'RAST' rasters, 'BODY' commands,
//   and last the 16-byte MD5 digest of every byte before it.
// Payload integers are LEB128 varints, signed ones zig-zag encoded; texts are a varint length and
// the bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dsf/dsf_number.h"

namespace qlr::dsf {

inline constexpr std::string_view kMagic = "XPLNEDSF";
inline constexpr std::uint32_t kFormatVersion = 1;

// Kinds of definition, in the order DSFTool prints them.
enum class DefKind : std::uint8_t { Terrain, Object, Polygon, Network, Raster };
inline constexpr std::size_t kDefKinds = 5;
inline constexpr std::array<std::string_view, kDefKinds> kDefCommands = {
    "TERRAIN_DEF", "OBJECT_DEF", "POLYGON_DEF", "NETWORK_DEF", "RASTER_DEF"};

// The elevation range a tile can encode: offset to offset + 65535 x scale.
struct Heights {
  Fixed scale = kUnit;
  Fixed offset = 0;
  Fixed MaxEncodable() const { return offset + 65535 * scale; }
};

struct Raster {
  std::int64_t version = 1;
  std::int64_t bytesPerSample = 2;
  std::int64_t flags = 5;
  std::int64_t width = 0;
  std::int64_t height = 0;
  Fixed scale = kUnit;
  Fixed offset = 0;
  std::string samples;  // width x height samples, rows from the south, as in the raw file
};

// Commands of the body. Vertices of a primitive follow its Primitive command without a command
// byte of their own, each value stored as the difference to the same value of the previous
// vertex of the patch.
enum class Op : std::uint8_t {
  PatchBegin = 1,  // terrain, near, far, flags, coords
  Primitive,       // type, vertex count, vertices
  PatchEnd,
  PolygonBegin,  // type, param, depth
  WindingBegin,
  PolygonPoint,  // depth values
  WindingEnd,
  PolygonEnd,
  SegmentBegin,  // type, subtype, node, lon, lat, elev
  ShapePoint,    // lon, lat, elev
  SegmentEnd,    // node, lon, lat, elev
  Object,        // type, lon, lat, heading
};

inline constexpr std::size_t kMaxCoords = 10;

struct Container {
  std::vector<std::pair<std::string, std::string>> properties;
  std::array<std::vector<std::string>, kDefKinds> defs;
  Heights heights;
  std::vector<Raster> rasters;
  std::string body;

  const std::vector<std::string>& Defs(DefKind kind) const {
    return defs[static_cast<std::size_t>(kind)];
  }
};

// Appending and reading payload integers.
void PutVarint(std::string& out, std::uint64_t value);
inline void PutSigned(std::string& out, std::int64_t value) {
  PutVarint(out, (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

// Reads payload bytes; every read past the end marks the reader damaged instead of failing.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : data_(bytes) {}
  std::uint64_t Varint();
  std::int64_t Signed() {
    std::uint64_t v = Varint();
    return static_cast<std::int64_t>((v >> 1) ^ (0 - (v & 1)));
  }
  std::uint8_t Byte();
  std::string_view Text();
  bool AtEnd() const { return pos_ >= data_.size(); }
  std::size_t Position() const { return pos_; }
  bool damaged() const { return damaged_; }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
  bool damaged_ = false;
};

// The container's file bytes. Throws std::runtime_error when a payload does not fit in an atom.
std::string SaveContainer(const Container& container);

// Result of reading a file; code 0 is success, as DSFTool's result codes.
enum class LoadResult { Ok = 0, CannotOpen = 1, NotDsf = 2, UnknownVersion = 3, Damaged = 4 };
LoadResult LoadContainer(std::string_view bytes, Container& container);

}  // namespace qlr::dsf
