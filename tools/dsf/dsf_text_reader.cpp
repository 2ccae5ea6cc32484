/*
 * A DSF text is turned into a Container in one pass. Read cuts the text at each LF, checks the
 * three header lines, and splits every later line into words with # comments dropped. It then
 * hands each line to Command by its first word. Commands append one-byte ops with their operands
 * (through PutVarint and PutSigned) to the body, or add definitions, properties and rasters to
 * their lists. place_ tracks nesting, so Require accepts each command only where it belongs.
 * Checks that need the whole text run in Finish after the last line, and every refusal throws
 * DsfTextError.
 */
#include "dsf/dsf_text_reader.h"

#include <array>
#include <cstring>
#include <optional>

namespace qlr::dsf {

namespace {

// Words past this many are counted but not kept, so Expect still sees the real word count of a
// line.
constexpr std::size_t kMaxWords = 24;
// This is -32768 whole units, the default HEIGHTS offset when any elevation is below zero.
constexpr Fixed kLowestOffset = -32768 * kUnit;

// A CR counts as blank, so with CR LF line ends the CR is dropped when lines are trimmed and
// split.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Decimal(Fixed value, int decimals) {
  std::string text;
  AppendFixed(text, value, decimals);
  return text;
}

// One line of the text, comment removed, split into words at blanks and tabs.
struct Line {
  std::size_t number = 0;
  std::string_view text;
  // The words are views into the text passed to Read, so they stay valid only while that text
  // lives.
  std::array<std::string_view, kMaxWords> words{};
  std::size_t count = 0;

  void Split(std::string_view content) {
    // Everything from the first '#' on is dropped, so a PROPERTY value cannot hold '#'.
    std::size_t hash = content.find('#');
    text = hash == std::string_view::npos ? content : content.substr(0, hash);
    count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && IsBlank(text[i])) ++i;
      std::size_t start = i;
      while (i < text.size() && !IsBlank(text[i])) ++i;
      if (i > start) {
        if (count < kMaxWords) words[count] = text.substr(start, i - start);
        ++count;
      }
    }
  }
  // The text after word i, trimmed (for values that may hold blanks).
  std::string_view Rest(std::size_t i) const {
    const char* end = words[i].data() + words[i].size();
    // Rest starts where word i ends inside text: for "PROPERTY sim/name My Tile", Rest(1) is "My
    // Tile".
    return Trim(text.substr(static_cast<std::size_t>(end - text.data())));
  }
};

// Where the reader stands in the nesting of blocks; every command checks it through Require.
enum class Place { Top, Patch, Primitive, Polygon, Winding, Segment };

const char* PlaceName(Place place) {
  switch (place) {
    case Place::Patch: return "patch";
    case Place::Primitive: return "primitive";
    case Place::Polygon: return "polygon";
    case Place::Winding: return "winding";
    case Place::Segment: return "segment";
    default: return "text";
  }
}

struct Reference {
  // -1 marks a kind with no reference yet; only a larger index replaces the entry, so line is
  // where the highest index was first used.
  std::int64_t index = -1;
  std::size_t line = 0;
};

struct Extreme {
  Fixed value = 0;
  std::size_t line = 0;
};

class Reader {
 public:
  explicit Reader(const RasterLoader& loadRaster) : loadRaster_(loadRaster) {}

  Container Read(std::string_view text) {
    std::size_t at = 0;
    std::size_t number = 0;
    while (at < text.size()) {
      // length counts the line end, and a CR before the LF counts as well.
      const char* end = static_cast<const char*>(std::memchr(text.data() + at, '\n', text.size() - at));
      std::size_t stop = end ? static_cast<std::size_t>(end - text.data()) : text.size();
      std::size_t length = stop - at + (end ? 1 : 0);
      line_.number = ++number;
      if (length > kMaxLineLength) {
        Fail("the line is longer than " + std::to_string(kMaxLineLength) + " characters");
      }
      std::string_view content = text.substr(at, stop - at);
      // This moves past the LF. After a last line without one, at becomes size + 1 and the loop
      // ends; a text that ends in LF makes no empty extra line.
      at = stop + 1;
      // The first three lines are not split, so a '#' there is not a comment.
      if (number <= 3) {
        Header(content);
        continue;
      }
      line_.Split(content);
      if (line_.count > 0) Command();
    }
    // A text of fewer than three lines never fails in Header, so this line catches it.
    if (number < 3) Fail("the text does not start with the lines I, 800 and DSF2TEXT");
    Finish();
    return std::move(out_);
  }

 private:
  // Fail names the current line; FailText is for the checks in Finish, which belong to no single
  // line.
  [[noreturn]] void Fail(const std::string& message) const {
    throw DsfTextError("line " + std::to_string(line_.number) + ": " + message);
  }
  [[noreturn]] static void FailText(const std::string& message) { throw DsfTextError(message); }

  void Header(std::string_view content) {
    std::string_view trimmed = Trim(content);
    bool ok = line_.number == 1   ? (trimmed == "I" || trimmed == "A")
              : line_.number == 2 ? trimmed.substr(0, 3) == "800" &&
                                        (trimmed.size() == 3 || IsBlank(trimmed[3]))
                                  : trimmed == "DSF2TEXT";
    if (!ok) Fail("the text does not start with the lines I, 800 and DSF2TEXT");
  }

  // There is no check against count; every caller checks line_.count first.
  std::string_view Word(std::size_t i) const { return line_.words[i]; }

  // values excludes the command word itself.
  void Expect(std::size_t values) const {
    if (line_.count != values + 1) {
      Fail(std::string(Word(0)) + " needs " + std::to_string(values) + " values, the line has " +
           std::to_string(line_.count - 1));
    }
  }
  void ExpectAtLeast(std::size_t values) const {
    if (line_.count < values + 1) {
      Fail(std::string(Word(0)) + " needs at least " + std::to_string(values) + " values");
    }
  }
  void Require(Place place) const {
    if (place_ != place) {
      Fail(std::string(Word(0)) + " does not belong in a " + PlaceName(place_));
    }
  }
  Fixed Number(std::size_t i) const {
    Fixed value = 0;
    if (!ParseFixed(Word(i), value)) Fail("'" + std::string(Word(i)) + "' is not a number");
    return value;
  }
  std::int64_t Integer(std::size_t i, std::int64_t lowest, std::int64_t highest) const {
    std::int64_t value = 0;
    if (!ParseInteger(Word(i), value) || value < lowest || value > highest) {
      Fail("'" + std::string(Word(i)) + "' is not a whole number from " + std::to_string(lowest) +
           " to " + std::to_string(highest));
    }
    return value;
  }
  void Refer(DefKind kind, std::int64_t index) {
    Reference& ref = references_[static_cast<std::size_t>(kind)];
    // Definitions may follow their use, so only the highest index is kept here and it is checked
    // against the definition lists in CheckReferences.
    if (index > ref.index) ref = {index, line_.number};
  }
  void Emit(dsf::Op op) { out_.body += static_cast<char>(op); }

  void Command() {
    std::string_view command = Word(0);
    if (command == "PATCH_VERTEX") return PatchVertex();
    if (command == "BEGIN_PRIMITIVE") return BeginPrimitive();
    if (command == "END_PRIMITIVE") return EndPrimitive();
    if (command == "BEGIN_PATCH") return BeginPatch();
    if (command == "END_PATCH") return EndPatch();
    if (command == "POLYGON_POINT") return PolygonPoint();
    if (command == "BEGIN_WINDING") return Simple(Place::Polygon, Place::Winding, Op::WindingBegin);
    if (command == "END_WINDING") return EndWinding();
    if (command == "BEGIN_POLYGON") return BeginPolygon();
    if (command == "END_POLYGON") return EndPolygon();
    if (command == "BEGIN_SEGMENT") return BeginSegment();
    if (command == "SHAPE_POINT") return ShapePoint();
    if (command == "END_SEGMENT") return EndSegment();
    if (command == "OBJECT") return Object();
    if (command == "PROPERTY") return Property();
    if (command == "RASTER_DATA") return RasterData();
    if (command == "HEIGHTS") return HeightsLine();
    if (command == "DIVISIONS") {
      Require(Place::Top);
      Expect(1);
      // DIVISIONS is checked to be 1 to 2^20 and otherwise leaves the container unchanged.
      Integer(1, 1, 1 << 20);
      return;
    }
    for (std::size_t kind = 0; kind < kDefKinds; ++kind) {
      // The index into kDefCommands is the definition kind.
      if (command == kDefCommands[kind]) return Definition(kind);
    }
    Fail("unknown command " + std::string(command));
  }

  void Simple(Place from, Place to, dsf::Op op) {
    Require(from);
    Expect(0);
    Emit(op);
    place_ = to;
  }

  void Property() {
    Require(Place::Top);
    ExpectAtLeast(2);
    // Duplicate properties are all kept in order; FindProperty uses the first one.
    out_.properties.emplace_back(std::string(Word(1)), std::string(line_.Rest(1)));
  }

  void Definition(std::size_t kind) {
    Require(Place::Top);
    ExpectAtLeast(1);
    out_.defs[kind].emplace_back(line_.Rest(0));
  }

  void HeightsLine() {
    Require(Place::Top);
    Expect(2);
    Heights heights{Number(1), Number(2)};
    // A later HEIGHTS line replaces an earlier one.
    if (heights.scale <= 0) Fail("the HEIGHTS scale must be above 0");
    heights_ = heights;
    heightsLine_ = line_.number;
  }

  void RasterData() {
    Require(Place::Top);
    // The line needs seven key=value words plus a file name of one or more words.
    if (line_.count < 9) Fail("RASTER_DATA needs version, bpp, flags, width, height, scale, offset and a file");
    Raster raster;
    std::array<bool, 7> seen{};
    static constexpr std::array<std::string_view, 7> kKeys = {"version", "bpp",   "flags", "width",
                                                              "height",  "scale", "offset"};
    for (std::size_t i = 1; i <= 7; ++i) {
      std::string_view word = Word(i);
      std::size_t equals = word.find('=');
      std::string_view key = word.substr(0, equals);
      std::size_t k = 0;
      while (k < kKeys.size() && kKeys[k] != key) ++k;
      // There are seven words, each a different one of seven keys, so every key is set once this
      // loop ends.
      if (equals == std::string_view::npos || k == kKeys.size() || seen[k]) {
        Fail("RASTER_DATA: unexpected '" + std::string(word) + "'");
      }
      seen[k] = true;
      std::string_view value = word.substr(equals + 1);
      Fixed fixed = 0;
      std::int64_t whole = 0;
      // The first five keys take whole numbers; scale and offset take decimals.
      bool ok = k >= 5 ? ParseFixed(value, fixed) : ParseInteger(value, whole);
      if (!ok) Fail("RASTER_DATA: '" + std::string(word) + "' has no valid value");
      switch (k) {
        case 0: raster.version = whole; break;
        case 1: raster.bytesPerSample = whole; break;
        case 2: raster.flags = whole; break;
        case 3: raster.width = whole; break;
        case 4: raster.height = whole; break;
        case 5: raster.scale = fixed; break;
        default: raster.offset = fixed; break;
      }
    }
    if (raster.bytesPerSample != 1 && raster.bytesPerSample != 2 && raster.bytesPerSample != 4) {
      Fail("RASTER_DATA: bpp must be 1, 2 or 4");
    }
    if (raster.width <= 0 || raster.height <= 0 || raster.width > 65536 || raster.height > 65536) {
      Fail("RASTER_DATA: width and height must be 1 to 65536");
    }
    std::string file(line_.Rest(7));
    try {
      raster.samples = loadRaster_(file);
    } catch (const std::exception& e) {
      // Loader failures are thrown again as DsfTextError with this line's number.
      Fail("cannot read the raster file " + file + ": " + e.what());
    }
    // The product is at most 65536 * 65536 * 4 = 2^34, which fits in int64; a 1201 by 1201 raster
    // of 2-byte samples needs 2'884'802 bytes.
    const auto expected = static_cast<std::uint64_t>(raster.width * raster.height * raster.bytesPerSample);
    if (raster.samples.size() != expected) {
      Fail("the raster file " + file + " holds " + std::to_string(raster.samples.size()) +
           " bytes, not " + std::to_string(expected));
    }
    if (!firstRasterLine_) firstRasterLine_ = line_.number;
    out_.rasters.push_back(std::move(raster));
  }

  void BeginPatch() {
    Require(Place::Top);
    if (line_.count == 1) Fail("BEGIN_PATCH needs terrain, near LOD, far LOD, flags and coordinate count");
    Expect(5);
    std::int64_t terrain = Integer(1, 0, 1 << 24);
    Fixed nearLod = Number(2);
    Fixed farLod = Number(3);
    std::int64_t flags = Integer(4, 0, 255);
    // At least three coordinates are needed, because the third is the elevation that NoteElevation
    // reads.
    coords_ = static_cast<std::size_t>(Integer(5, 3, static_cast<std::int64_t>(kMaxCoords)));
    Refer(DefKind::Terrain, terrain);
    Emit(Op::PatchBegin);
    PutVarint(out_.body, static_cast<std::uint64_t>(terrain));
    PutSigned(out_.body, nearLod);
    PutSigned(out_.body, farLod);
    PutVarint(out_.body, static_cast<std::uint64_t>(flags));
    PutVarint(out_.body, coords_);
    // Vertex coordinates are stored as differences from the previous vertex of the same patch,
    // starting from zero at each patch.
    previous_.fill(0);
    ++patches_;
    opened_ = line_.number;
    place_ = Place::Patch;
  }

  void EndPatch() {
    Require(Place::Patch);
    Expect(0);
    Emit(Op::PatchEnd);
    place_ = Place::Top;
  }

  void BeginPrimitive() {
    Require(Place::Patch);
    Expect(1);
    primitiveType_ = static_cast<int>(Integer(1, 0, 2));
    primitiveVertices_ = 0;
    // Vertices are buffered because the primitive's vertex count comes before them in the body.
    primitive_.clear();
    primitiveLine_ = line_.number;
    place_ = Place::Primitive;
  }

  void PatchVertex() {
    if (place_ != Place::Primitive) Require(Place::Primitive);
    if (line_.count != coords_ + 1) {
      Fail("PATCH_VERTEX has " + std::to_string(line_.count - 1) + " values, the patch needs " +
           std::to_string(coords_));
    }
    for (std::size_t k = 0; k < coords_; ++k) {
      Fixed value = Number(k + 1);
      // Longitudes 10.5 and then 10.625 store 10'500'000'000 and then 125'000'000.
      PutSigned(primitive_, value - previous_[k]);
      previous_[k] = value;
    }
    NoteElevation(previous_[2]);
    ++primitiveVertices_;
  }

  void NoteElevation(Fixed elevation) {
    if (!anyElevation_ || elevation < lowest_.value) lowest_ = {elevation, line_.number};
    if (!anyElevation_ || elevation > highest_.value) highest_ = {elevation, line_.number};
    anyElevation_ = true;
  }

  void EndPrimitive() {
    Require(Place::Primitive);
    Expect(0);
    std::size_t n = primitiveVertices_;
    // Type 0 is a list of whole triangles; the other types need no vertices or at least 3, and an
    // empty primitive is still written.
    if (primitiveType_ == 0 && n % 3 != 0) {
      Fail("the triangle list that begins on line " + std::to_string(primitiveLine_) + " has " +
           std::to_string(n) + " vertices, not a multiple of 3");
    }
    if (primitiveType_ != 0 && n > 0 && n < 3) {
      Fail("the primitive that begins on line " + std::to_string(primitiveLine_) +
           " has fewer than 3 vertices");
    }
    Emit(Op::Primitive);
    out_.body += static_cast<char>(primitiveType_);
    PutVarint(out_.body, n);
    out_.body += primitive_;
    place_ = Place::Patch;
  }

  void BeginPolygon() {
    Require(Place::Top);
    // Three words means the depth is missing.
    if (line_.count == 3) Fail("BEGIN_POLYGON without its depth (type, parameter, depth)");
    Expect(3);
    std::int64_t type = Integer(1, 0, 1 << 24);
    std::int64_t param = Integer(2, 0, 65535);
    polygonDepth_ = static_cast<std::size_t>(Integer(3, 2, static_cast<std::int64_t>(kMaxCoords)));
    Refer(DefKind::Polygon, type);
    Emit(Op::PolygonBegin);
    PutVarint(out_.body, static_cast<std::uint64_t>(type));
    PutVarint(out_.body, static_cast<std::uint64_t>(param));
    PutVarint(out_.body, polygonDepth_);
    windings_ = 0;
    opened_ = line_.number;
    place_ = Place::Polygon;
  }

  void PolygonPoint() {
    Require(Place::Winding);
    if (line_.count != polygonDepth_ + 1) {
      Fail("POLYGON_POINT has " + std::to_string(line_.count - 1) + " values, the polygon needs " +
           std::to_string(polygonDepth_));
    }
    Emit(Op::PolygonPoint);
    // Polygon coordinates are stored whole, not as differences.
    for (std::size_t k = 1; k <= polygonDepth_; ++k) PutSigned(out_.body, Number(k));
  }

  void EndWinding() {
    Simple(Place::Winding, Place::Polygon, Op::WindingEnd);
    ++windings_;
  }

  void EndPolygon() {
    Require(Place::Polygon);
    // Require runs first so that a misplaced END_POLYGON reports its place rather than its
    // windings.
    if (windings_ == 0) Fail("a polygon needs at least one winding");
    Simple(Place::Polygon, Place::Top, Op::PolygonEnd);
  }

  void BeginSegment() {
    if (place_ != Place::Top && place_ != Place::Patch) Require(Place::Top);
    Expect(6);
    std::int64_t type = Integer(1, 0, 1 << 24);
    Refer(DefKind::Network, type);
    Emit(Op::SegmentBegin);
    PutVarint(out_.body, static_cast<std::uint64_t>(type));
    PutVarint(out_.body, static_cast<std::uint64_t>(Integer(2, 0, 1 << 24)));
    PutVarint(out_.body, static_cast<std::uint64_t>(Integer(3, 0, 1LL << 32)));
    for (std::size_t k = 4; k <= 6; ++k) PutSigned(out_.body, Number(k));
    // A segment may stand at the top or inside a patch; EndSegment returns to whichever of the two
    // it was.
    segmentOwner_ = place_;
    if (place_ == Place::Top) opened_ = line_.number;
    place_ = Place::Segment;
  }

  void ShapePoint() {
    Require(Place::Segment);
    Expect(3);
    Emit(Op::ShapePoint);
    for (std::size_t k = 1; k <= 3; ++k) PutSigned(out_.body, Number(k));
  }

  void EndSegment() {
    Require(Place::Segment);
    Expect(4);
    Emit(Op::SegmentEnd);
    PutVarint(out_.body, static_cast<std::uint64_t>(Integer(1, 0, 1LL << 32)));
    for (std::size_t k = 2; k <= 4; ++k) PutSigned(out_.body, Number(k));
    place_ = segmentOwner_;
  }

  void Object() {
    Require(Place::Top);
    Expect(4);
    std::int64_t type = Integer(1, 0, 1 << 24);
    Refer(DefKind::Object, type);
    Emit(Op::Object);
    PutVarint(out_.body, static_cast<std::uint64_t>(type));
    for (std::size_t k = 2; k <= 4; ++k) PutSigned(out_.body, Number(k));
  }

  std::optional<std::string_view> FindProperty(std::string_view name) const {
    for (const auto& [key, value] : out_.properties) {
      if (key == name) return value;
    }
    return std::nullopt;
  }

  Fixed Bound(std::string_view name) const {
    std::optional<std::string_view> value = FindProperty(name);
    if (!value) FailText("the text has no PROPERTY " + std::string(name));
    Fixed degrees = 0;
    // Bounds must be whole degrees: "-10" passes and "10.5" does not.
    if (!ParseFixed(*value, degrees) || degrees % kUnit != 0) {
      FailText("PROPERTY " + std::string(name) + " " + std::string(*value) + " is not a whole degree");
    }
    return degrees;
  }

  // Blocks left open are reported first, then bounds, overlay, references and heights in that
  // order, so only the first failing check is reported.
  void Finish() {
    if (place_ != Place::Top) {
      FailText(std::string("the text ends inside the ") + PlaceName(place_) + " begun on line " +
               std::to_string(place_ == Place::Primitive ? primitiveLine_ : opened_));
    }
    CheckBounds();
    std::optional<std::string_view> overlay = FindProperty("sim/overlay");
    // Only the exact value "1" marks an overlay.
    if (overlay && *overlay == "1" && patches_ > 0) {
      FailText("an overlay DSF (PROPERTY sim/overlay 1) cannot hold terrain patches");
    }
    CheckReferences();
    CheckHeights();
  }

  void CheckBounds() const {
    Fixed west = Bound("sim/west");
    Fixed south = Bound("sim/south");
    Fixed east = Bound("sim/east");
    Fixed north = Bound("sim/north");
    if (west >= east || south >= north) FailText("the bounds sim/west to sim/east and sim/south to sim/north are empty");
  }

  void CheckReferences() const {
    for (std::size_t kind = 0; kind < kDefKinds; ++kind) {
      const Reference& ref = references_[kind];
      // An index of -1 is below every size, so kinds with no reference pass.
      if (ref.index >= static_cast<std::int64_t>(out_.defs[kind].size())) {
        FailText("line " + std::to_string(ref.line) + ": definition " + std::to_string(ref.index) +
                 " has no " + std::string(kDefCommands[kind]) + " line");
      }
    }
    if (out_.rasters.size() > out_.Defs(DefKind::Raster).size()) {
      FailText("line " + std::to_string(firstRasterLine_) + ": there are more RASTER_DATA lines than RASTER_DEF lines");
    }
  }

  void CheckHeights() {
    if (!heights_) {
      // Without HEIGHTS the scale is one unit and the offset 0, or -32768 when any elevation is
      // below zero; a lowest elevation of -5 gives the -32768 offset.
      heights_ = Heights{kUnit, anyElevation_ && lowest_.value < 0 ? kLowestOffset : 0};
    }
    out_.heights = *heights_;
    // With no patch vertex there is nothing to check against the range.
    if (!anyElevation_) return;
    const Heights& h = *heights_;
    const std::string range = " cannot be encoded: HEIGHTS " +
                              (heightsLine_ ? "(line " + std::to_string(heightsLine_) + ") " : std::string()) +
                              "allows " + Decimal(h.offset, 5) + " to " + Decimal(h.MaxEncodable(), 5);
    if (lowest_.value < h.offset) {
      FailText("line " + std::to_string(lowest_.line) + ": the elevation " + Decimal(lowest_.value, 9) + range);
    }
    if (highest_.value > h.MaxEncodable()) {
      FailText("line " + std::to_string(highest_.line) + ": the elevation " + Decimal(highest_.value, 9) + range);
    }
  }

  // The loader is held by reference, so it must outlive the Reader; ReadDsfText keeps both within
  // one call.
  const RasterLoader& loadRaster_;
  Container out_;
  Line line_;
  Place place_ = Place::Top;
  Place segmentOwner_ = Place::Top;
  // The line of the patch, polygon or top-level segment that is open now, used in the end-of-text
  // message.
  std::size_t opened_ = 0;
  std::size_t coords_ = 0;
  int primitiveType_ = 0;
  std::size_t primitiveVertices_ = 0;
  std::size_t primitiveLine_ = 0;
  std::string primitive_;
  // The coordinates of the previous vertex in this patch, used as the base for the next
  // differences.
  std::array<Fixed, kMaxCoords> previous_{};
  std::size_t polygonDepth_ = 0;
  std::size_t windings_ = 0;
  std::size_t patches_ = 0;
  std::size_t firstRasterLine_ = 0;
  std::optional<Heights> heights_;
  std::size_t heightsLine_ = 0;
  bool anyElevation_ = false;
  Extreme lowest_;
  Extreme highest_;
  std::array<Reference, kDefKinds> references_{};
};

}  // namespace

Container ReadDsfText(std::string_view text, const RasterLoader& loadRaster) {
  // A new Reader is made for each call, so no state carries over from one text to the next.
  return Reader(loadRaster).Read(text);
}

}  // namespace qlr::dsf
