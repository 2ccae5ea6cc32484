/*
 * Turns the text form of a DSF body back into triangles. PatchTriangles reads it line by line and
 * keeps the primitive type and the vertices of the current primitive. At each END_PRIMITIVE inside
 * a patch with the wanted flags, it hands them to Unroll. DoubleArea gives the signed area that
 * tells a triangle's turn.
 */
#include "tools/tile_triangles.h"

#include <sstream>
#include <string>

namespace qlr::test {

namespace {

dsf::Fixed Value(std::istringstream& words) {
  std::string word;
  words >> word;
  dsf::Fixed value = 0;
  dsf::ParseFixed(word, value);
  return value;
}

void Unroll(int type, const std::vector<TextVertex>& v, std::vector<TextTriangle>& out) {
  // Lists step three vertices at a time, strips and fans one; fewer than three vertices give
  // nothing, and a list's leftover vertices are dropped. Odd strip triangles swap their last two
  // vertices to keep one turn: vertices 0 to 3 give (0,1,2) and (1,3,2). Any type but 0 and 1
  // unrolls as a fan: (0,1,2), (0,2,3).
  for (std::size_t k = 0; k + 2 < v.size(); k += type == 0 ? 3 : 1) {
    if (type == 0) out.push_back({v[k], v[k + 1], v[k + 2]});
    else if (type == 1) out.push_back(k % 2 == 0 ? TextTriangle{v[k], v[k + 1], v[k + 2]} : TextTriangle{v[k], v[k + 2], v[k + 1]});
    else out.push_back({v[0], v[k + 1], v[k + 2]});
  }
}

}  // namespace

std::vector<TextTriangle> PatchTriangles(std::string_view text, int flags) {
  std::vector<TextTriangle> triangles;
  std::istringstream lines{std::string(text)};
  bool wanted = false;
  int type = 0;
  std::vector<TextVertex> vertices;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "BEGIN_PATCH") {
      std::string terrain, nearLod, farLod;
      int patchFlags = 0;
      words >> terrain >> nearLod >> farLod >> patchFlags;
      // A BEGIN_PATCH decides for every primitive up to the next one, and its flags must equal the
      // wanted ones exactly.
      wanted = patchFlags == flags;
    } else if (command == "BEGIN_PRIMITIVE") {
      words >> type;
      vertices.clear();
    } else if (command == "PATCH_VERTEX") {
      TextVertex v;
      // Values are read as lon, lat, elevation and two normal components; further values on the
      // line are ignored.
      for (dsf::Fixed* value : {&v.lon, &v.lat, &v.elevation, &v.normalX, &v.normalZ}) *value = Value(words);
      vertices.push_back(v);
    } else if (command == "END_PRIMITIVE" && wanted) {
      Unroll(type, vertices, triangles);
    }
  }
  return triangles;
}

std::int64_t DoubleArea(const TextTriangle& t) {
  const std::int64_t ax = t[1].lon - t[0].lon, ay = t[1].lat - t[0].lat;
  const std::int64_t bx = t[2].lon - t[0].lon, by = t[2].lat - t[0].lat;
  // The cross product of the two edges from vertex 0; with lon as x and lat as y, a
  // counter-clockwise triangle comes out positive.
  return ax * by - ay * bx;
}

}  // namespace qlr::test
