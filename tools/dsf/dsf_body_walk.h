#pragma once
// Decodes the body commands of a stand-in DSF one by one and hands them to a visitor. Printing
// the text and surveying the body before printing it both walk the body this way.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dsf/dsf_container.h"

namespace qlr::dsf {

// One command with its fields in the order the text gives them: whole numbers first, then the
// coordinate values (BEGIN_PATCH: terrain, flags, coordinate count; near and far LOD).
struct BodyCommand {
  Op op = Op::PatchEnd;
  std::size_t offset = 0;  // of the command byte in the body
  std::array<std::int64_t, 3> integers{};
  std::size_t integerCount = 0;
  std::array<Fixed, kMaxCoords> values{};
  std::size_t valueCount = 0;
};

class BodyVisitor {
 public:
  virtual ~BodyVisitor() = default;
  // Every command; a Primitive command comes before its vertices.
  virtual void Command(const BodyCommand& command) = 0;
  virtual void Vertex(const Fixed* values, std::size_t count) = 0;
  virtual void PrimitiveEnd() = 0;
};

// Walks stretches of one body. The patch being walked (its coordinate count and last vertex) is
// kept from one stretch to the next, so a patch may be walked in pieces, in order.
class BodyWalker {
 public:
  explicit BodyWalker(std::string_view body) : body_(body) {}

  // Walks the commands from begin up to end; false when the body is damaged there.
  bool Walk(std::size_t begin, std::size_t end, BodyVisitor& visitor);
  bool WalkAll(BodyVisitor& visitor) { return Walk(0, body_.size(), visitor); }

 private:
  bool Command(Op op, BodyVisitor& visitor);
  bool Vertices(std::uint64_t count, BodyVisitor& visitor);
  void Integer(std::int64_t value) { command_.integers[command_.integerCount++] = value; }
  void Values(std::size_t count);

  std::string_view body_;
  ByteReader in_{std::string_view()};
  std::size_t begin_ = 0;
  BodyCommand command_;
  std::size_t coords_ = 0;
  std::size_t depth_ = 0;
  std::array<Fixed, kMaxCoords> previous_{};
};

}  // namespace qlr::dsf
