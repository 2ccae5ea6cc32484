/*
 * Implements the builder. Every line goes through Add, so each index it returns is the line's
 * position in the joined text. Vertex lines from doubles get nine decimals, and the elevation and
 * normals come from the header's defaults. Primitive returns the index of its first vertex line.
 * DSFHeader writes nine fixed lines and then one TERRAIN_DEF for each definition asked for.
 */
#include "dsf_text_builder.h"

#include "project/numbers.h"

namespace qlr::test {

std::size_t DSFTextBuilder::Add(const std::string& line) {
  lines_.push_back(line);
  return lines_.size() - 1;
}

std::size_t DSFTextBuilder::Vertex(const std::string& lon, const std::string& lat,
                                   const std::string& elevation, const std::string& normalX,
                                   const std::string& normalZ) {
  return Add("PATCH_VERTEX " + lon + " " + lat + " " + elevation + " " + normalX + " " + normalZ);
}

std::size_t DSFTextBuilder::Vertex(double lon, double lat) {
  // Nine decimals, e.g. 0.5 gives "0.500000000", the form the import's debug dumps show.
  return Vertex(FormatNumber(lon, 10, 9), FormatNumber(lat, 10, 9));
}

std::size_t DSFTextBuilder::Primitive(int kind,
                                      const std::vector<std::pair<double, double>>& vertices,
                                      bool closed) {
  Add("BEGIN_PRIMITIVE " + std::to_string(kind));
  // This is the index the first vertex line will take; with no vertices it is the END_PRIMITIVE
  // line, or the next line added.
  const std::size_t first = lines_.size();
  for (const auto& [lon, lat] : vertices) Vertex(lon, lat);
  if (closed) Add("END_PRIMITIVE");
  return first;
}

std::string DSFTextBuilder::Text(const std::string& lineEnd) const {
  std::string text;
  // Every line, the last one included, is followed by the line end.
  for (const std::string& line : lines_) text += line + lineEnd;
  return text;
}

TextLines DSFTextBuilder::Lines() const {
  TextLines lines;
  lines.LoadText(Text());
  return lines;
}

DSFTextBuilder DSFHeader(int terrainDefs) {
  DSFTextBuilder b;
  for (const char* line :
       {"I", "800 written by DSFTool 2.4.0-b1", "DSF2TEXT", "", "# file: tile.dsf", "",
        "DIVISIONS 8", "HEIGHTS 1.00000 0.0  # max encodeable 65535.00000",
        "PROPERTY sim/planet earth"}) {
    b.Add(line);
  }
  for (int i = 0; i < terrainDefs; ++i)
    b.Add("TERRAIN_DEF lib/terrain" + std::to_string(i) + ".ter");
  return b;
}

}  // namespace qlr::test
