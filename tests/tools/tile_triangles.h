#pragma once
// Reads the triangles back out of a DSF text, as X-Plane draws them, for checks of generated
// tiles.

#include <array>
#include <string_view>
#include <vector>

#include "dsf/dsf_number.h"

namespace qlr::test {

struct TextVertex {
  dsf::Fixed lon = 0, lat = 0, elevation = 0, normalX = 0, normalZ = 0;
};

using TextTriangle = std::array<TextVertex, 3>;

// The triangles of every patch whose flags word equals flags: lists as they stand, strips with
// their alternating turn, fans around their first vertex.
std::vector<TextTriangle> PatchTriangles(std::string_view text, int flags);

// Twice the signed area in square billionths of a degree (negative: clockwise from above).
std::int64_t DoubleArea(const TextTriangle& t);

}  // namespace qlr::test
