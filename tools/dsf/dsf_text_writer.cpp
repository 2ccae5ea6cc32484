/*
 * Prints a loaded container as DSFTool-style text in two walks over its command body. BodySurvey
 * walks the whole body once before anything is written. It splits the body into runs of
 * consecutive commands of one item kind, counts patches, notes where the last patch ends and fills
 * the point pools. WriteDsfText then writes the header, the pool comment lines and the
 * definitions. After that, BodyPrinter walks the body again run by run, grouping objects, polygons
 * and patches and placing the segment runs inside the last patch. The text ends with result code
 * 0, or 4 when either walk fails.
 */
#include "dsf/dsf_text_writer.h"

#include <array>
#include <string_view>

#include "dsf/dsf_body_walk.h"
#include "dsf/dsf_point_pools.h"
#include "dsf/line_builder.h"

namespace qlr::dsf {

namespace {

// Headings are printed with three decimals, as DSFTool prints them.
constexpr int kHeadingDecimals = 3;
// The two LOD values of BEGIN_PATCH are printed with six decimals.
constexpr int kLodDecimals = 6;

// What an overlay without terrain patches states as its HEIGHTS: it has no elevations of its
// own, and DSFTool prints this range for such a tile.
constexpr Heights kPatchlessHeights{31'250'000, 0};

// Shared by WriteDsfText and WriteFailedText, so a failed read starts its text exactly as a good
// one does.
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

// Scale and offset get six decimals each. The file name follows after one space, so an empty name
// leaves the line ending in a space.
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

// The HEIGHTS line has the scale to five decimals and the offset to one, then a trailing comment
// with the largest value those two can encode. Properties follow in container order, then every
// definition name kind by kind in kDefCommands order.
void WriteDefinitions(const Container& c, const Heights& heights, const std::vector<std::string>& rasterFiles,
                      TextSink& out) {
  out.Line("DIVISIONS 8");
  std::string line = "HEIGHTS ";
  AppendFixed(line, heights.scale, 5);
  line += ' ';
  AppendFixed(line, heights.offset, 1);
  line += "  # max encodeable ";
  AppendFixed(line, heights.MaxEncodable(), 5);
  out.Line(line);
  for (const auto& [name, value] : c.properties) out.Line("PROPERTY " + name + " " + value);
  for (std::size_t kind = 0; kind < kDefKinds; ++kind) {
    for (const std::string& name : c.defs[kind]) {
      out.Line(std::string(kDefCommands[kind]) + " " + name);
    }
  }
  for (std::size_t i = 0; i < c.rasters.size(); ++i) {
    // A raster with no matching entry in rasterFiles gets an empty file name.
    WriteRasterLine(c.rasters[i], i < rasterFiles.size() ? rasterFiles[i] : std::string(), out);
  }
}

// DSFTool prints the body grouped: objects, polygons, terrain patches, and the network segments
// inside the last patch (after everything when there is none).
enum class ItemKind { Object, Polygon, Patch, Segment };

// Every op not listed here counts as part of a patch, including PatchBegin, Primitive and
// PatchEnd.
ItemKind KindOf(Op op) {
  switch (op) {
    case Op::Object: return ItemKind::Object;
    case Op::PolygonBegin:
    case Op::WindingBegin:
    case Op::PolygonPoint:
    case Op::WindingEnd:
    case Op::PolygonEnd: return ItemKind::Polygon;
    case Op::SegmentBegin:
    case Op::ShapePoint:
    case Op::SegmentEnd: return ItemKind::Segment;
    default: return ItemKind::Patch;
  }
}

// Consecutive commands of one kind, as byte offsets into the body.
struct BodyRun {
  ItemKind kind;
  std::size_t begin = 0;
  // Stays equal to begin until a command of another kind starts the next run, or until Walk closes
  // the last run at the body's size.
  std::size_t end = 0;
};

// One walk before printing: where each kind of item lies, where the last patch ends, and the
// point pools.
class BodySurvey : public BodyVisitor {
 public:
  explicit BodySurvey(const Container& c) : pools(BoundsOf(c)) {}

  // A new run opens whenever the kind changes. For example, Object at 0, Object at 10 and
  // PolygonBegin at 20 give an object run [0,20) and a polygon run starting at 20.
  void Command(const BodyCommand& c) override {
    const ItemKind kind = KindOf(c.op);
    if (runs.empty() || runs.back().kind != kind) {
      if (!runs.empty()) runs.back().end = c.offset;
      runs.push_back({kind, c.offset, c.offset});
    }
    switch (c.op) {
      case Op::PatchBegin: ++patches; break;
      // Overwritten at each PatchEnd, so after the walk it holds the last one's offset.
      case Op::PatchEnd: lastPatchEnd = c.offset; break;
      case Op::Object: pools.AddObject(c.values[0], c.values[1]); break;
      case Op::PolygonBegin: pools.BeginPolygon(static_cast<std::size_t>(c.integers[2])); break;
      case Op::PolygonPoint:
        // Points with fewer than two values are left out of the pools.
        if (c.valueCount >= 2) pools.AddPolygonPoint(c.values[0], c.values[1]);
        break;
      case Op::PolygonEnd: pools.EndPolygon(); break;
      default: break;
    }
  }
  void Vertex(const Fixed* values, std::size_t count) override {
    // Vertices with fewer than two values are left out of the pools.
    if (count >= 2) pools.AddVertex(count, values[0], values[1]);
  }
  void PrimitiveEnd() override {}

  // Returns whether the walker got through the whole body. When it did not, WriteDsfText prints no
  // body, so the last run's end, stretched to the body's size, is never walked.
  bool Walk(std::string_view body) {
    const bool whole = BodyWalker(body).WalkAll(*this);
    if (!runs.empty()) runs.back().end = body.size();
    return whole;
  }

  PointPools pools;
  std::vector<BodyRun> runs;
  std::size_t patches = 0;
  // npos when the body has no PatchEnd, so no command offset ever matches it in BodyPrinter.
  std::size_t lastPatchEnd = std::string_view::npos;
};

// Replays the survey's runs. The survey must come from the same body, since runs are byte offsets
// into it.
class BodyPrinter : public BodyVisitor {
 public:
  BodyPrinter(std::string_view body, const BodySurvey& survey, TextSink& out)
      : body_(body), survey_(survey), out_(out) {}

  // Three passes over the runs: objects, then polygons, then patches. Segment runs are skipped
  // here and printed by PrintSegments. Returns false at the first run that fails to walk, or when
  // a segment walk failed.
  bool Print() {
    BodyWalker walker(body_);
    for (ItemKind kind : {ItemKind::Object, ItemKind::Polygon, ItemKind::Patch}) {
      for (const BodyRun& run : survey_.runs) {
        if (run.kind == kind && !walker.Walk(run.begin, run.end, *this)) return false;
      }
    }
    // With no patch, the segments come after everything else.
    if (survey_.patches == 0) PrintSegments();
    return !failed_;
  }

 private:
  void Command(const BodyCommand& c) override {
    switch (c.op) {
      case Op::PatchBegin:
        // BEGIN_PATCH prints its first integer, the two LOD values, then the second and third
        // integers.
        LineBuilder("BEGIN_PATCH")
            .Integer(c.integers[0])
            .Fixed(c.values[0], kLodDecimals)
            .Fixed(c.values[1], kLodDecimals)
            .Integer(c.integers[1])
            .Integer(c.integers[2])
            .To(out_);
        return;
      // Only the first integer of a primitive is printed.
      case Op::Primitive: LineBuilder("BEGIN_PRIMITIVE").Integer(c.integers[0]).To(out_); return;
      case Op::PatchEnd:
        // Only the last patch's END_PATCH matches, so the segments print inside that patch, just
        // before its end line.
        if (c.offset == survey_.lastPatchEnd) PrintSegments();
        out_.Line("END_PATCH");
        return;
      // Two coordinates at nine decimals and the heading at three.
      case Op::Object:
        LineBuilder("OBJECT")
            .Integer(c.integers[0])
            .Fixed(c.values[0])
            .Fixed(c.values[1])
            .Fixed(c.values[2], kHeadingDecimals)
            .To(out_);
        return;
      default: break;
    }
    // Every other command prints its word, then all its integers, then all its values at nine
    // decimals.
    LineBuilder line(CommandWord(c.op));
    for (std::size_t k = 0; k < c.integerCount; ++k) line.Integer(c.integers[k]);
    for (std::size_t k = 0; k < c.valueCount; ++k) line.Fixed(c.values[k]);
    line.To(out_);
  }

  void Vertex(const Fixed* values, std::size_t count) override {
    LineBuilder line("PATCH_VERTEX");
    for (std::size_t k = 0; k < count; ++k) line.Fixed(values[k]);
    line.To(out_);
  }

  void PrimitiveEnd() override { out_.Line("END_PRIMITIVE"); }

  static std::string_view CommandWord(Op op) {
    switch (op) {
      case Op::PolygonBegin: return "BEGIN_POLYGON";
      case Op::WindingBegin: return "BEGIN_WINDING";
      case Op::PolygonPoint: return "POLYGON_POINT";
      case Op::WindingEnd: return "END_WINDING";
      case Op::PolygonEnd: return "END_POLYGON";
      case Op::SegmentBegin: return "BEGIN_SEGMENT";
      case Op::ShapePoint: return "SHAPE_POINT";
      // SegmentEnd takes this default.
      default: return "END_SEGMENT";
    }
  }

  // Segments carry no patch state, so they are walked apart from the patch they stand in.
  void PrintSegments() {
    // Called from inside Command while Print's walker is still in the middle of a patch run, so it
    // uses a walker of its own.
    BodyWalker segments(body_);
    for (const BodyRun& run : survey_.runs) {
      // A failing run does not stop the others; the failure reaches the caller through failed_
      // when Print returns.
      if (run.kind == ItemKind::Segment && !segments.Walk(run.begin, run.end, *this)) failed_ = true;
    }
  }

  std::string_view body_;
  const BodySurvey& survey_;
  TextSink& out_;
  bool failed_ = false;
};

}  // namespace

// The survey must finish before writing starts, because the pool lines and the choice of heights
// depend on it. The container's heights are used when there is at least one patch, and
// kPatchlessHeights otherwise.
int WriteDsfText(const Container& container, const std::string& sourceName,
                 const std::vector<std::string>& rasterFiles, TextSink& out) {
  BodySurvey survey(container);
  const bool whole = survey.Walk(container.body);
  const Heights heights = survey.patches > 0 ? container.heights : kPatchlessHeights;
  WriteHeader(sourceName, out);
  survey.pools.WriteLines(heights, out);
  out.Line("");
  WriteDefinitions(container, heights, rasterFiles, out);
  // When the survey did not walk the whole body, the printer is never built (short-circuit), so no
  // body lines appear and the code is 4.
  const int code = whole && BodyPrinter(container.body, survey, out).Print() ? 0 : 4;
  WriteResult(code, out);
  return code;
}

// Used when the file cannot be loaded; the caller supplies the code.
void WriteFailedText(const std::string& sourceName, int resultCode, TextSink& out) {
  WriteHeader(sourceName, out);
  WriteResult(resultCode, out);
}

}  // namespace qlr::dsf
