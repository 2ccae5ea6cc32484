/*
 * Decodes body commands through a ByteReader that sees only the requested stretch, filling one
 * reused BodyCommand per command and passing it to the visitor. Walk drives the loop, Command
 * reads each op's fields through Integer and Values, and Vertices rebuilds a primitive's vertices
 * from deltas. The coordinate count and last vertex stay in the walker between Walk calls, which
 * is why the stretches of one patch must be walked in order.
 */
#include "dsf/dsf_body_walk.h"

namespace qlr::dsf {

bool BodyWalker::Walk(std::size_t begin, std::size_t end, BodyVisitor& visitor) {
  if (begin > end || end > body_.size()) return false;
  in_ = ByteReader(body_.substr(begin, end - begin));
  begin_ = begin;
  while (!in_.AtEnd() && !in_.damaged()) {
    // The reset zeroes the counts so Integer and Values fill from slot 0. The offset is taken
    // before the op byte is read, so it is that byte's position in the whole body.
    command_ = BodyCommand();
    command_.offset = begin_ + in_.Position();
    if (!Command(static_cast<Op>(in_.Byte()), visitor)) return false;
  }
  return !in_.damaged();
}

void BodyWalker::Values(std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) command_.values[k] = in_.Signed();
  command_.valueCount = count;
}

bool BodyWalker::Command(Op op, BodyVisitor& visitor) {
  command_.op = op;
  switch (op) {
    case Op::PatchBegin:
      Integer(static_cast<std::int64_t>(in_.Varint()));
      Values(2);
      Integer(static_cast<std::int64_t>(in_.Varint()));
      coords_ = in_.Varint();
      // The cap keeps Vertices and Values within previous_ and values, both kMaxCoords long.
      if (coords_ > kMaxCoords) return false;
      Integer(static_cast<std::int64_t>(coords_));
      // The first vertex of each patch is a delta from all zeros.
      previous_.fill(0);
      break;
    case Op::Primitive: {
      Integer(in_.Byte());
      const std::uint64_t count = in_.Varint();
      Integer(static_cast<std::int64_t>(count));
      if (in_.damaged()) return false;
      visitor.Command(command_);
      // Returns here so the command, reported before its vertices, is not reported a second time;
      // Vertices closes the primitive with PrimitiveEnd.
      return Vertices(count, visitor);
    }
    case Op::PolygonBegin:
      Integer(static_cast<std::int64_t>(in_.Varint()));
      Integer(static_cast<std::int64_t>(in_.Varint()));
      depth_ = in_.Varint();
      if (depth_ > kMaxCoords) return false;
      Integer(static_cast<std::int64_t>(depth_));
      break;
    case Op::PolygonPoint: Values(depth_); break;
    case Op::SegmentBegin:
      for (int k = 0; k < 3; ++k) Integer(static_cast<std::int64_t>(in_.Varint()));
      Values(3);
      break;
    case Op::ShapePoint: Values(3); break;
    case Op::SegmentEnd:
    case Op::Object:
      Integer(static_cast<std::int64_t>(in_.Varint()));
      Values(3);
      break;
    case Op::PatchEnd:
    case Op::WindingBegin:
    case Op::WindingEnd:
    case Op::PolygonEnd: break;
    // An unknown op byte ends the walk, since the length of its fields cannot be known.
    default: return false;
  }
  if (in_.damaged()) return false;
  visitor.Command(command_);
  return true;
}

bool BodyWalker::Vertices(std::uint64_t count, BodyVisitor& visitor) {
  for (std::uint64_t v = 0; v < count; ++v) {
    // Each value adds its delta to the previous vertex's: deltas 5 then -2 for one coordinate give
    // 5 and then 3.
    for (std::size_t k = 0; k < coords_; ++k) {
      // Unsigned sums: a damaged file must not overflow a signed value.
      previous_[k] = static_cast<Fixed>(static_cast<std::uint64_t>(previous_[k]) +
                                        static_cast<std::uint64_t>(in_.Signed()));
    }
    if (in_.damaged()) return false;
    visitor.Vertex(previous_.data(), coords_);
  }
  visitor.PrimitiveEnd();
  return true;
}

}  // namespace qlr::dsf
