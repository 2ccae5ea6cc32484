#include "dsf/dsf_text_writer.h"

#include <array>

#include "dsf/line_builder.h"

namespace qlr::dsf {

namespace {

void WriteHeader(const std::string& sourceName, TextSink& out) {
  out.Line("I");
  out.Line(kVersionLine);
  out.Line("DSF2TEXT");
  out.Line("");
  out.Line("# file: " + sourceName);
  out.Line("");
}

void WriteResult(int code, TextSink& out) {
  out.Line("# Result code: " + std::to_string(code));
}

void WriteRasterLine(const Raster& r, const std::string& file, TextSink& out) {
  std::string line = "RASTER_DATA version=" + std::to_string(r.version) +
                     " bpp=" + std::to_string(r.bytesPerSample) + " flags=" + std::to_string(r.flags) +
                     " width=" + std::to_string(r.width) + " height=" + std::to_string(r.height) +
                     " scale=";
  AppendFixed(line, r.scale, 6);
  line += " offset=";
  AppendFixed(line, r.offset, 6);
  line += ' ';
  line += file;
  out.Line(line);
}

void WriteDefinitions(const Container& c, const std::vector<std::string>& rasterFiles, TextSink& out) {
  out.Line("DIVISIONS 8");
  std::string heights = "HEIGHTS ";
  AppendFixed(heights, c.heights.scale, 5);
  heights += ' ';
  AppendFixed(heights, c.heights.offset, 1);
  heights += "  # max encodeable ";
  AppendFixed(heights, c.heights.MaxEncodable(), 5);
  out.Line(heights);
  for (const auto& [name, value] : c.properties) out.Line("PROPERTY " + name + " " + value);
  for (std::size_t kind = 0; kind < kDefKinds; ++kind) {
    for (const std::string& name : c.defs[kind]) {
      out.Line(std::string(kDefCommands[kind]) + " " + name);
    }
  }
  for (std::size_t i = 0; i < c.rasters.size(); ++i) {
    WriteRasterLine(c.rasters[i], i < rasterFiles.size() ? rasterFiles[i] : std::string(), out);
  }
}

// Walks the body commands; false when they are damaged.
class BodyPrinter {
 public:
  BodyPrinter(std::string_view body, TextSink& out) : in_(body), out_(out) {}

  bool Print() {
    while (!in_.AtEnd() && !in_.damaged()) {
      if (!Command(static_cast<Op>(in_.Byte()))) return false;
    }
    return !in_.damaged();
  }

 private:
  bool Command(Op op) {
    switch (op) {
      case Op::PatchBegin: return PatchBegin();
      case Op::Primitive: return Primitive();
      case Op::PatchEnd: out_.Line("END_PATCH"); return true;
      case Op::PolygonBegin: {
        LineBuilder line("BEGIN_POLYGON");
        line.Integer(Unsigned()).Integer(Unsigned());
        depth_ = in_.Varint();
        if (depth_ > kMaxCoords) return false;
        line.Integer(static_cast<std::int64_t>(depth_)).To(out_);
        return true;
      }
      case Op::WindingBegin: out_.Line("BEGIN_WINDING"); return true;
      case Op::PolygonPoint: {
        LineBuilder line("POLYGON_POINT");
        return Values(line, depth_);
      }
      case Op::WindingEnd: out_.Line("END_WINDING"); return true;
      case Op::PolygonEnd: out_.Line("END_POLYGON"); return true;
      case Op::SegmentBegin: {
        LineBuilder line("BEGIN_SEGMENT");
        line.Integer(Unsigned()).Integer(Unsigned()).Integer(Unsigned());
        return Values(line, 3);
      }
      case Op::ShapePoint: {
        LineBuilder line("SHAPE_POINT");
        return Values(line, 3);
      }
      case Op::SegmentEnd: {
        LineBuilder line("END_SEGMENT");
        line.Integer(Unsigned());
        return Values(line, 3);
      }
      case Op::Object: {
        LineBuilder line("OBJECT");
        line.Integer(Unsigned());
        return Values(line, 3);
      }
    }
    return false;
  }

  std::int64_t Unsigned() { return static_cast<std::int64_t>(in_.Varint()); }

  bool Values(LineBuilder& line, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) line.Fixed(in_.Signed());
    line.To(out_);
    return !in_.damaged();
  }

  bool PatchBegin() {
    LineBuilder line("BEGIN_PATCH");
    line.Integer(Unsigned());
    line.Fixed(in_.Signed(), 6).Fixed(in_.Signed(), 6);
    line.Integer(Unsigned());
    coords_ = in_.Varint();
    if (coords_ > kMaxCoords) return false;
    line.Integer(static_cast<std::int64_t>(coords_)).To(out_);
    previous_.fill(0);
    return true;
  }

  bool Primitive() {
    LineBuilder("BEGIN_PRIMITIVE").Integer(in_.Byte()).To(out_);
    std::uint64_t count = in_.Varint();
    for (std::uint64_t v = 0; v < count && !in_.damaged(); ++v) {
      LineBuilder line("PATCH_VERTEX");
      for (std::size_t k = 0; k < coords_; ++k) {
        // Unsigned sums: a damaged file must not overflow a signed value.
        previous_[k] = static_cast<dsf::Fixed>(static_cast<std::uint64_t>(previous_[k]) +
                                               static_cast<std::uint64_t>(in_.Signed()));
        line.Fixed(previous_[k]);
      }
      line.To(out_);
    }
    out_.Line("END_PRIMITIVE");
    return !in_.damaged();
  }

  ByteReader in_;
  TextSink& out_;
  std::size_t coords_ = 0;
  std::size_t depth_ = 0;
  std::array<dsf::Fixed, kMaxCoords> previous_{};
};

}  // namespace

int WriteDsfText(const Container& container, const std::string& sourceName,
                 const std::vector<std::string>& rasterFiles, TextSink& out) {
  WriteHeader(sourceName, out);
  WriteDefinitions(container, rasterFiles, out);
  int code = BodyPrinter(container.body, out).Print() ? 0 : 4;
  WriteResult(code, out);
  return code;
}

void WriteFailedText(const std::string& sourceName, int resultCode, TextSink& out) {
  WriteHeader(sourceName, out);
  WriteResult(resultCode, out);
}

}  // namespace qlr::dsf
