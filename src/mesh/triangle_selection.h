#pragma once
// Which terrain triangles of a tile the mesh keeps: those inside the scenery area and those
// that cross its border. The import records them, in walk order, as:
//   PointIndex and PlanePoints   every inside or crossing triangle (its anchor line; three
//                                vertex columns);
//   BadEdgePointIndex and        the crossing triangles only.
//   BadEdgeTris
// A vertex column holds FormatNumber(ParseFloat(word)) of the vertex line's words 2 and 3
// (longitude and latitude), words 4 to 6 (elevation, normal X, normal Z) as written, and empty
// texture rows.
//
// The walk only notes which triangles are kept (a few integers each); the tables are built
// afterwards in one go, at their final size, which spares regrowing tables of hundreds of
// megabytes while the walk goes on.

#include <cstdint>
#include <string_view>
#include <vector>

#include "mesh/area_rect.h"
#include "mesh/dsf_walk.h"
#include "project/program_state.h"

namespace qlr {

enum class TriangleClass {
  Inside,    // every vertex in the closed area: the images cover the triangle whole
  Crossing,  // any other triangle that reaches into the area: cut at its border
  Dropped,   // clear of the area, or touching it only along its border: the old ground keeps it
};

// A vertex line's longitude and latitude (words 2 and 3, read with ParseFloat) and its zone code
// against the area.
struct VertexPlace {
  double x = 0, y = 0;
  int zone = 0;
};

// What a triangle is to the area. The import and the patch rewrite both decide by this, so that
// the rewrite finds for every crossing triangle the outside part the area-edge cut made of it.
//
// Inside needs each vertex inside or on the border by its own zone code. The classification of
// the three codes by their sums (ClassifyTriangleZones) cannot tell that alone: codes on opposite
// sides of the area add up to what inside codes make (12 + 32 = 22 + 22, 13 + 13 + 40 =
// 3 x 22), and such a triangle would go to the images whole, its ground outside the area lost.
// Crossing takes a vertex strictly inside, the area's border running through the triangle
// (RectBorderInTriangle), and any other shared ground (TriangleOverlapsRect: edges that meet the
// border only at corners or at vertices on it).
TriangleClass ClassifyAreaTriangle(const VertexPlace& a, const VertexPlace& b,
                                   const VertexPlace& c, const AreaRect& area);

// The places of the primitive's vertex lines into places[0 .. count - 1] (grown when too small).
void ReadVertexPlaces(const TextLines& lines, const DSFPrimitive& primitive, const AreaRect& area,
                      std::vector<VertexPlace>& places);

class TriangleSelector {
 public:
  TriangleSelector(const TextLines& lines, const AreaRect& area) : lines_(lines), area_(area) {}

  // Classifies every triangle of the primitive and notes the ones kept.
  void Add(const DSFPrimitive& primitive);

  // Appends the kept triangles to the tables.
  void WriteTables(TileTables& tables) const;

 private:
  struct Kept {
    std::int32_t anchor;
    std::int32_t vertex[3];
    bool crossing;
  };

  void Handle(const DSFTriangleLines& t, std::size_t first);

  const TextLines& lines_;
  AreaRect area_;
  std::vector<VertexPlace> places_;  // the current primitive's vertices
  std::vector<Kept> kept_;
  std::size_t crossingCount_ = 0;
};

}  // namespace qlr
