/*
 * Builds the inputs of the AC3D tests and reads their models back. Vertex and PerImageTable give
 * text tables in the form the tile tables hold. ReadAC3DModel splits a written model into its
 * header and its objects, so that ObjectName can name each object. MaterialLines gives the
 * material block that a model header is compared with.
 */
#include "output/ac3d_fixtures.h"

#include "mesh/image_marker.h"
#include "support/test_files.h"

namespace qlr::test {

VertexColumn Vertex(const std::string& lon, const std::string& lat, const std::string& elevation,
                    const std::string& s, const std::string& t) {
  VertexColumn v;
  v[RowLon] = TextCell(lon);
  v[RowLat] = TextCell(lat);
  v[RowElev] = TextCell(elevation);
  v[RowNormalX] = TextCell("-9999");
  v[RowNormalZ] = TextCell("-9999");
  v[RowS] = TextCell(s);
  v[RowT] = TextCell(t);
  return v;
}

TwoDimStrArray PerImageTable(int columns, int rows, const CellVertices& cells) {
  TwoDimStrArray table;
  // Rows are the outer loop and columns the inner one, both counted from 1. A 2 x 1 grid gives
  // marker (1,1), its vertices, then marker (2,1). A cell missing from the map gets only its
  // marker.
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      table.push_back(ImageMarker(c, r));
      if (const auto found = cells.find({c, r}); found != cells.end()) {
        table.insert(table.end(), found->second.begin(), found->second.end());
      }
    }
  }
  return table;
}

AC3DModelLines ReadAC3DModel(const std::filesystem::path& path) {
  AC3DModelLines model;
  for (const std::string& line : ReadLines(path)) {
    // The "OBJECT poly" line opens its object before it is stored, so it becomes that object's
    // first line. An "OBJECT world" line stays in the header.
    if (line == "OBJECT poly") model.objects.emplace_back();
    if (model.objects.empty()) {
      model.header.push_back(line);
    } else {
      model.objects.back().push_back(line);
    }
  }
  return model;
}

std::string ObjectName(const std::vector<std::string>& object) {
  for (const std::string& line : object) {
    // 'name "Image_1_1"' has 16 characters, and substr(6, 9) gives Image_1_1. The first matching
    // line wins, and no match gives "".
    if (line.starts_with("name \"") && line.ends_with("\"")) return line.substr(6, line.size() - 7);
  }
  return {};
}

std::vector<std::string> MaterialLines() {
  // A model's "mat N" refers to the Nth line of this list, so mat 3 is blue.
  const std::string tail = "  amb 0.2 0.2 0.2  emis 0 0 0  spec 0.5 0.5 0.5  shi 10  trans 0";
  return {
      "MATERIAL \"white\" rgb 0.8 0.8 0.8" + tail,
      "MATERIAL \"red\" rgb 1.0 0.0 0.0" + tail,
      "MATERIAL \"green\" rgb 0.0 1.0 0.0" + tail,
      "MATERIAL \"blue\" rgb 0.0 0.0 1.0" + tail,
      "MATERIAL \"yellow\" rgb 1.0 1.0 0.0" + tail,
      "MATERIAL \"magenta\" rgb 1.0 0.0 1.0" + tail,
      "MATERIAL \"aqua\" rgb 0.0 1.0 1.0" + tail,
      "MATERIAL \"orange\" rgb 1.0 0.647 0.0" + tail,
      "MATERIAL \"brown\" rgb 0.647 0.165 0.165" + tail,
      "MATERIAL \"black\" rgb 0.0 0.0 0.0" + tail,
  };
}

}  // namespace qlr::test
