/*
 * Produces DSFTool-style tile texts and raw elevation rasters. TerrainTextWriter works out every
 * grid point's elevation and normal up front. Write then emits the header, properties and
 * definitions, then one patch per terrain for each block of rows, and ends with an overlay patch.
 * Patches are split into runs of equal-terrain cells, written as strips, lists or fans. The
 * writer's state links the steps: WritePatch sets coords_ before Vertex reads it, and roadWritten_
 * lets only one patch carry the road.
 */
#include "sample_xplane/tile_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "dsf/dsf_text_writer.h"
#include "dsf/line_builder.h"
#include "dsf/text_sink.h"

namespace qlr::sample {

namespace {

using dsf::LineBuilder;
using dsf::TextSink;

// Each terrain gets at most one patch per block of this many rows.
constexpr int kBlockRows = 16;         // rows of cells per group of patches
// A strip of n cells has 2(n + 1) vertices: 2 × 127 = 254.
constexpr int kStripCells = 126;       // a strip of 254 vertices
// Six vertices per cell: 42 × 6 = 252.
constexpr int kListCells = 42;         // a list of 252 vertices
// Water is defined first, so TERRAIN_DEF index 5 names the last entry of kTerrainFiles.
constexpr int kOverlayTerrain = kLandTerrains + 1;
constexpr int kTexturedTerrain = kLandTerrains;  // its patches carry texture coordinates
constexpr Fixed kRasterElevation = -32768 * dsf::kUnit;

// Entry k is TERRAIN_DEF index k + 1, because terrain_Water takes index 0.
constexpr std::array<std::string_view, kLandTerrains + 1> kTerrainFiles = {
    "grass_tmp_wet_flat.ter", "fst_tmp_wet_hill.ter", "crop_tmp_wet_flat.ter",
    "urban_tmp_wet_flat.ter", "cliff_tmp_wet.ter"};

std::string Library(int version) { return version >= 10 ? "lib/g10/" : "lib/g8/"; }

Fixed ToFixed(double value) { return static_cast<Fixed>(std::llround(value * static_cast<double>(dsf::kUnit))); }

Fixed Degrees(int degrees) { return static_cast<Fixed>(degrees) * dsf::kUnit; }

// Raster tiles need the -32768 offset so that the vertex height kRasterElevation can be encoded.
void WriteHeader(TextSink& out, const TileTextOptions& options, bool negativeHeights) {
  out.Line("I");
  out.Line(dsf::kVersionLine);
  out.Line("DSF2TEXT");
  out.Line("");
  out.Line("# file: " + options.sourceName);
  out.Line("");
  out.Line("DIVISIONS 8");
  out.Line(negativeHeights ? "HEIGHTS 1.00000 -32768.0  # max encodeable 32767.00000"
                           : "HEIGHTS 1.00000 0.0  # max encodeable 65535.00000");
}

void WriteBounds(TextSink& out, int west, int south) {
  out.Line("PROPERTY sim/west " + std::to_string(west));
  out.Line("PROPERTY sim/south " + std::to_string(south));
  out.Line("PROPERTY sim/east " + std::to_string(west + 1));
  out.Line("PROPERTY sim/north " + std::to_string(south + 1));
}

// A point given as fractions of the tile.
void WritePoint(LineBuilder& line, int west, int south, double u, double v) {
  // The degree and the fraction are converted separately, so the whole degree stays exact.
  line.Fixed(Degrees(west) + ToFixed(u)).Fixed(Degrees(south) + ToFixed(v));
}

// A square forest polygon (fractions of the tile).
void WriteForest(TextSink& out, int west, int south, double u, double v, double size) {
  LineBuilder("BEGIN_POLYGON 0 255 2").To(out);
  out.Line("BEGIN_WINDING");
  // The corners go east, then north, then west, which is counterclockwise seen from above.
  const double corners[4][2] = {{u, v}, {u + size, v}, {u + size, v + size}, {u, v + size}};
  for (const auto& corner : corners) {
    LineBuilder line("POLYGON_POINT");
    WritePoint(line, west, south, corner[0], corner[1]);
    line.To(out);
  }
  out.Line("END_WINDING");
  out.Line("END_POLYGON");
}

// A road across the tile.
void WriteRoad(TextSink& out, int west, int south) {
  // All the points lie on v = 0.3 + 0.1(u − 0.2): u 0.35 gives 0.315, 0.65 gives 0.345, and the
  // end at 0.8 gives 0.36.
  LineBuilder begin("BEGIN_SEGMENT 0 10 1");
  WritePoint(begin, west, south, 0.2, 0.3);
  begin.Fixed(0).To(out);
  for (double u : {0.35, 0.5, 0.65}) {
    LineBuilder shape("SHAPE_POINT");
    WritePoint(shape, west, south, u, 0.3 + 0.1 * (u - 0.2));
    shape.Fixed(0).To(out);
  }
  LineBuilder end("END_SEGMENT 2");
  WritePoint(end, west, south, 0.8, 0.36);
  end.Fixed(0).To(out);
}

class TerrainTextWriter {
 public:
  // PrepareVertices runs here so that every Vertex call in Write finds elevation_ and the normals
  // already filled.
  TerrainTextWriter(const TileMesh& mesh, const TileTextOptions& options)
      : mesh_(mesh), options_(options), out_(nullptr, options.crlf),
        rasterElevations_(UsesElevationRaster(options)) {
    PrepareVertices();
  }

  std::string Write() {
    // Only a capacity estimate of about 190 characters per triangle plus room for the header; the
    // text grows past it if needed.
    out_.text().reserve(mesh_.Triangles() * 190 + 4096);
    WriteHeader(out_, options_, rasterElevations_);
    WriteProperties();
    WriteDefinitions();
    // Only raster tiles carry the forest, which matches the POLYGON_DEF written under the same
    // condition.
    if (rasterElevations_) WriteForest(out_, mesh_.west, mesh_.south, 0.6, 0.6, 0.1);
    // Blocks form the outer loop, so terrains 0 to kLandTerrains repeat in each 16-row block.
    for (int block = 0; block < mesh_.rows; block += kBlockRows) {
      for (int terrain = 0; terrain <= kLandTerrains; ++terrain) WritePatch(block, terrain);
    }
    WriteOverlayPatch();
    out_.Line("# Result code: 0");
    return std::move(out_.text());
  }

 private:
  // Elevation and normal of every grid point, worked out once.
  void PrepareVertices() {
    const std::size_t n = mesh_.lon.size();
    elevation_.resize(n);
    normalX_.resize(n);
    normalZ_.resize(n);
    for (std::size_t p = 0; p < n; ++p) {
      const double u = U(p);
      const double v = V(p);
      // The elevation is rounded to whole metres before the fixed-point conversion.
      elevation_[p] = ToFixed(std::round(mesh_.shape.Elevation(u, v)));
      double nx = 0;
      double nz = 0;
      mesh_.shape.Normal(u, v, nx, nz);
      normalX_[p] = ToFixed(nx);
      normalZ_[p] = ToFixed(nz);
    }
  }

  double U(std::size_t p) const {
    // A tile spans one degree, so the offset in degrees is the fraction of the tile.
    return static_cast<double>(mesh_.lon[p] - Degrees(mesh_.west)) / static_cast<double>(dsf::kUnit);
  }
  double V(std::size_t p) const {
    return static_cast<double>(mesh_.lat[p] - Degrees(mesh_.south)) / static_cast<double>(dsf::kUnit);
  }

  void WriteProperties() {
    out_.Line("PROPERTY sim/planet earth");
    out_.Line("PROPERTY sim/creation_agent make-sample-xplane");
    WriteBounds(out_, mesh_.west, mesh_.south);
  }

  void WriteDefinitions() {
    const std::string library = Library(options_.version);
    // Water first keeps the definition indices equal to the mesh's terrain values.
    out_.Line("TERRAIN_DEF terrain_Water");
    for (std::string_view file : kTerrainFiles) {
      out_.Line("TERRAIN_DEF " + library + "terrain/" + std::string(file));
    }
    if (rasterElevations_) out_.Line("POLYGON_DEF " + library + "forests/mixed_cold.for");
    // No NETWORK_DEF in terrainOnly mode, because WritePatch then writes no road.
    if (!options_.terrainOnly) out_.Line("NETWORK_DEF " + library + "roads.net");
    if (rasterElevations_) {
      out_.Line("RASTER_DEF elevation");
      const std::string size = std::to_string(options_.rasterSize);
      out_.Line("RASTER_DATA version=1 bpp=2 flags=5 width=" + size + " height=" + size +
                " scale=1.000000 offset=0.000000 " + options_.rasterFile);
    }
  }

  // The vertex has five coordinates (lon, lat, elevation, normal x, normal z); when coords_ is 7,
  // the offsets from the tile's south-west corner follow as two more.
  void Vertex(std::size_t p, bool fromRaster) {
    LineBuilder line("PATCH_VERTEX");
    line.Fixed(mesh_.lon[p]).Fixed(mesh_.lat[p]);
    line.Fixed(fromRaster ? kRasterElevation : elevation_[p]);
    line.Fixed(normalX_[p]).Fixed(normalZ_[p]);
    if (coords_ == 7) line.Fixed(mesh_.lon[p] - Degrees(mesh_.west)).Fixed(mesh_.lat[p] - Degrees(mesh_.south));
    line.To(out_);
  }

  void Vertex(std::size_t p) { Vertex(p, rasterElevations_); }

  // The block's last row is clamped to mesh_.rows, so the final block may be shorter than
  // kBlockRows.
  bool BlockHas(int block, int terrain) const {
    for (int j = block; j < std::min(mesh_.rows, block + kBlockRows); ++j) {
      for (int i = 0; i < mesh_.columns; ++i) {
        if (mesh_.Terrain(i, j) == terrain) return true;
      }
    }
    return false;
  }

  void WritePatch(int block, int terrain) {
    // Skipping absent terrains avoids writing empty patches.
    if (!BlockHas(block, terrain)) return;
    // This has to be set before any vertex of the patch is written, because Vertex reads it.
    coords_ = terrain == kTexturedTerrain ? 7 : 5;
    LineBuilder("BEGIN_PATCH").Integer(terrain).Text(" 0.000000 -1.000000 1").Integer(coords_).To(out_);
    for (int j = block; j < std::min(mesh_.rows, block + kBlockRows); ++j) {
      for (int i = 0; i < mesh_.columns;) {
        int end = i;
        while (end < mesh_.columns && mesh_.Terrain(end, j) == terrain) ++end;
        if (end > i) WriteRun(j, i, end);
        // The step past a non-matching cell (end == i) keeps the loop moving.
        i = std::max(end, i + 1);
      }
    }
    // Only the first land patch of the tile gets the road.
    if (terrain != 0 && !roadWritten_ && !options_.terrainOnly) {
      WriteRoad(out_, mesh_.west, mesh_.south);
      roadWritten_ = true;
    }
    out_.Line("END_PATCH");
  }

  std::size_t Bottom(int i, int j) const { return mesh_.Point(i, j); }
  std::size_t Top(int i, int j) const { return mesh_.Point(i, j + 1); }

  // Cells [first, end) of row j, as strips, lists or fans by the row.
  void WriteRun(int j, int first, int end) {
    // Rows rotate through strips, lists and fans, so every tile with at least three rows uses all
    // three kinds.
    switch (j % 3) {
      case 0:
        // A 300-cell run becomes strips of 126, 126 and 48 cells.
        for (int a = first; a < end; a += kStripCells) WriteStrip(j, a, std::min(end, a + kStripCells));
        break;
      case 1:
        for (int a = first; a < end; a += kListCells) WriteList(j, a, std::min(end, a + kListCells));
        break;
      default:
        WriteFans(j, first, end);
        break;
    }
  }

  // Each cell is the triangles (bottom i, top i, bottom i+1) and (top i, top i+1, bottom i+1),
  // both clockwise seen from above.
  void WriteStrip(int j, int first, int end) {
    out_.Line("BEGIN_PRIMITIVE 1");
    for (int i = first; i <= end; ++i) {
      Vertex(Bottom(i, j));
      Vertex(Top(i, j));
    }
    out_.Line("END_PRIMITIVE");
  }

  void WriteList(int j, int first, int end) {
    out_.Line("BEGIN_PRIMITIVE 0");
    for (int i = first; i < end; ++i) WriteCellTriangles(j, i, rasterElevations_);
    out_.Line("END_PRIMITIVE");
  }

  void WriteCellTriangles(int j, int i, bool fromRaster) {
    // Both triangles share the diagonal from top i to bottom i+1, the same one the strips and fans
    // use.
    for (std::size_t p : {Bottom(i, j), Top(i, j), Bottom(i + 1, j), Top(i, j), Top(i + 1, j), Bottom(i + 1, j)}) {
      Vertex(p, fromRaster);
    }
  }

  void WriteFan(std::initializer_list<std::size_t> points) {
    out_.Line("BEGIN_PRIMITIVE 2");
    for (std::size_t p : points) Vertex(p);
    out_.Line("END_PRIMITIVE");
  }

  // Three cells a, a+1, a+2 make two fans of three triangles (around bottom a+1 and top a+2);
  // one or two cells left over make a fan each.
  void WriteFans(int j, int first, int end) {
    int a = first;
    for (; a + 3 <= end; a += 3) {
      // The first fan covers (b a, t a, b a+1), (t a, t a+1, b a+1) and (b a+1, t a+1, b a+2). The
      // second covers the rest of cells a+1 and a+2.
      WriteFan({Bottom(a + 1, j), Bottom(a, j), Top(a, j), Top(a + 1, j), Bottom(a + 2, j)});
      WriteFan({Top(a + 2, j), Top(a + 3, j), Bottom(a + 3, j), Bottom(a + 2, j), Top(a + 1, j)});
    }
    // The fan around top a gives two triangles that split the cell along the shared diagonal.
    for (; a < end; ++a) WriteFan({Top(a, j), Top(a + 1, j), Bottom(a + 1, j), Bottom(a, j)});
  }

  // Overlay flags 2: a few cells drawn again over the ground, with real elevations.
  void WriteOverlayPatch() {
    // Five coordinates, so the overlay patch has no texture coordinates.
    coords_ = 5;
    LineBuilder("BEGIN_PATCH").Integer(kOverlayTerrain).Text(" 0.000000 -1.000000 2 5").To(out_);
    // The overlay covers up to 8 cells from a quarter of the way across the middle row, clipped at
    // the tile's east edge.
    const int row = mesh_.rows / 2;
    const int first = mesh_.columns / 4;
    const int end = std::min(mesh_.columns, first + 8);
    out_.Line("BEGIN_PRIMITIVE 0");
    // This passes false so the overlay carries real elevations even on raster tiles.
    for (int i = first; i < end; ++i) WriteCellTriangles(row, i, false);
    out_.Line("END_PRIMITIVE");
    out_.Line("END_PATCH");
  }

  const TileMesh& mesh_;
  const TileTextOptions& options_;
  TextSink out_;
  bool rasterElevations_;
  bool roadWritten_ = false;
  int coords_ = 5;
  std::vector<Fixed> elevation_, normalX_, normalZ_;
};

}  // namespace

std::string TerrainTileText(const TileMesh& mesh, const TileTextOptions& options) {
  // The writer holds references to mesh and options, which stay alive for this whole expression.
  return TerrainTextWriter(mesh, options).Write();
}

std::string OverlayTileText(int west, int south, std::uint64_t seed, const TileTextOptions& options) {
  TextSink out(nullptr, options.crlf);
  WriteHeader(out, options, false);
  out.Line("PROPERTY sim/planet earth");
  out.Line("PROPERTY sim/overlay 1");
  out.Line("PROPERTY sim/creation_agent make-sample-xplane");
  WriteBounds(out, west, south);
  const std::string library = Library(options.version);
  out.Line("OBJECT_DEF " + library + "objects/house.obj");
  out.Line("OBJECT_DEF " + library + "objects/radio_tower.obj");
  out.Line("POLYGON_DEF " + library + "forests/mixed_cold.for");
  out.Line("NETWORK_DEF " + library + "roads.net");
  // The offset +2 keeps this sequence apart from the shape (+0) and the mesh jitter (+1) of the
  // same tile.
  SampleRandom random(TileSeed(seed, west, south) + 2);
  for (int k = 0; k < 12; ++k) {
    LineBuilder line("OBJECT");
    // This alternates between the two OBJECT_DEFs, the house as index 0 and the radio tower as
    // index 1.
    line.Integer(k % 2);
    WritePoint(line, west, south, 0.05 + 0.9 * random.Unit(), 0.05 + 0.9 * random.Unit());
    // The heading is rounded to whole degrees from 0 to 360.
    line.Fixed(ToFixed(std::round(360.0 * random.Unit()))).To(out);
  }
  // The corner lies in [0.1, 0.7) and the size is 0.15, so the forest ends before 0.85 of the
  // tile.
  WriteForest(out, west, south, 0.1 + 0.6 * random.Unit(), 0.1 + 0.6 * random.Unit(), 0.15);
  WriteRoad(out, west, south);
  out.Line("# Result code: 0");
  return std::move(out.text());
}

std::string ElevationRaster(const TerrainShape& shape, int size) {
  std::string samples;
  samples.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 2);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // Samples sit at column/size and row/size, so they cover [0, 1) and never reach the east or
      // north edge.
      const double metres = shape.Elevation(static_cast<double>(column) / size, static_cast<double>(row) / size);
      // Going through int16 stores negative values in two's complement; the low byte is written
      // first.
      const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(metres)));
      samples += static_cast<char>(sample & 0xFF);
      samples += static_cast<char>(sample >> 8);
    }
  }
  return samples;
}

}  // namespace qlr::sample
