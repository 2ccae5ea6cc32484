#include "output/ac3d_text.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "project/numbers.h"

namespace qlr {

namespace {

struct Material {
  std::string_view name;
  std::string_view rgb;
};

constexpr std::array<Material, 10> kMaterials = {{
    {"white", "0.8 0.8 0.8"},
    {"red", "1.0 0.0 0.0"},
    {"green", "0.0 1.0 0.0"},
    {"blue", "0.0 0.0 1.0"},
    {"yellow", "1.0 1.0 0.0"},
    {"magenta", "1.0 0.0 1.0"},
    {"aqua", "0.0 1.0 1.0"},
    {"orange", "1.0 0.647 0.0"},
    {"brown", "0.647 0.165 0.165"},
    {"black", "0.0 0.0 0.0"},
}};

constexpr std::string_view kMaterialTail =
    "  amb 0.2 0.2 0.2  emis 0 0 0  spec 0.5 0.5 0.5  shi 10  trans 0";

// The texture pairs of a debug triangle's first, second and third vertex.
constexpr std::array<std::string_view, 3> kDebugPairs = {" 1 0\n", " 0 1\n", " 1 1\n"};

// A vertex number as FormatNumber writes a whole number, without its general rounding path:
// there is one per surface line, millions in a tile.
std::string_view WholeText(char (&buffer)[24], std::size_t value) {
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

std::string Whole(long long value) { return FormatNumber(static_cast<double>(value), 1, 0); }

// A coordinate as FormatNumber(value, NumberWidth, NumberDecimals) writes it, by way of the
// table cell, which makes the usual values without the general formatter: three per vertex line
// are most of the writer's work. `out` holds FormatBufferSize bytes.
std::size_t CoordinateTo(char* out, double value) { return TextCell::Number(value).CopyTo(out); }

}  // namespace

AC3DText::AC3DText(std::string path) : out_(std::move(path), WriteMode::Replace) {}

void AC3DText::WriteHeader(int kids) {
  out_ << "AC3Db\n";
  for (const Material& material : kMaterials) {
    out_ << "MATERIAL \"" << material.name << "\" rgb " << material.rgb << kMaterialTail << '\n';
  }
  out_ << "OBJECT world\n" << "kids " << Whole(kids) << '\n';
}

void AC3DText::WriteObject(const AC3DObject& object, const AC3DFrame& frame) {
  const bool image = object.kind == AC3DObjectKind::Image;
  out_ << "OBJECT poly\n" << "name \"" << object.name << "\"\n";
  if (image) out_ << "texture " << object.texture << '\n';
  out_ << "numvert " << Whole(static_cast<long long>(object.vertices.size())) << '\n';
  for (const VertexColumn* vertex : object.vertices) {
    WriteVertex(*vertex, object.heightOffset, frame);
  }
  out_ << "numsurf " << Whole(static_cast<long long>(object.vertices.size() / 3)) << '\n';
  WriteSurfaces(object);
  // Image objects keep a blank after their kids count, as models of this program always have;
  // AC3D readers pass over it.
  out_ << (image ? "kids 0 \n" : "kids 0\n");
}

void AC3DText::WriteVertex(const VertexColumn& vertex, int heightOffset, const AC3DFrame& frame) {
  char line[3 * FormatBufferSize + 3];
  const double x = (vertex[RowLon].Parse() - frame.originLon) * frame.metresPerDegreeLon;
  const double y = (vertex[RowLat].Parse() - frame.originLat) * frame.metresPerDegreeLat;
  const double elevation = vertex[RowElev].Parse();
  std::size_t n = CoordinateTo(line, x);
  line[n++] = ' ';
  n += CoordinateTo(line + n, y);
  line[n++] = ' ';
  if (elevation == ElevationFromRaster) {
    n += FormatNumberTo(line + n, heightOffset, 1, 0);
  } else {
    n += CoordinateTo(line + n, elevation + heightOffset);
  }
  line[n++] = '\n';
  out_ << std::string_view(line, n);
}

void AC3DText::WriteSurfaces(const AC3DObject& object) {
  const std::string surface = "SURF 0x20\nmat " + Whole(object.material) + "\nrefs 3\n";
  const std::size_t triangles = object.vertices.size() / 3;
  char number[24];
  for (std::size_t t = 0; t < triangles; ++t) {
    out_ << surface;
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const std::size_t index = 3 * t + corner;
      out_ << WholeText(number, index);
      if (object.kind == AC3DObjectKind::Image) {
        const VertexColumn& vertex = *object.vertices[index];
        out_ << ' ' << vertex[RowS] << ' ' << vertex[RowT] << '\n';
      } else {
        out_ << kDebugPairs[corner];
      }
    }
  }
}

void AC3DText::Close() { out_.Close(); }

}  // namespace qlr
