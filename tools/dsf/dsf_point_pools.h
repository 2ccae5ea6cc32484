#pragma once
// DSFTool lists the point pools of a DSF as comment lines before the definitions. The stand-in
// container keeps no pools, so it lists the pools DSFTool would make of the same points:
// terrain vertices and object points in the eighth-of-a-degree cell that holds them (a point on
// the edge of two cells in the lower one), each polygon whole in the smallest cell of an eighth,
// a quarter, a half or a whole of the tile (chosen apart for longitude and latitude) that holds
// all its points. A pool's size counts the points as the body uses them; DSFTool counts each
// distinct point once, so its sizes can be smaller.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "dsf/dsf_container.h"
#include "dsf/text_sink.h"

namespace qlr::dsf {

struct TileBounds {
  Fixed west = 0;
  Fixed south = 0;
  Fixed width = kUnit;
  Fixed height = kUnit;
};

// The tile's bounds from its sim/west, sim/south, sim/east and sim/north properties (a whole
// degree from 0, 0 for any that is missing).
TileBounds BoundsOf(const Container& container);

enum class PoolKind { Terrain, Object, Polygon };

struct PointPool {
  PoolKind kind = PoolKind::Terrain;
  std::size_t planes = 0;
  Fixed lonOffset = 0;
  Fixed latOffset = 0;
  Fixed lonScale = 0;
  Fixed latScale = 0;
  auto operator<=>(const PointPool&) const = default;  // DSFTool's order of the pools
};

class PointPools {
 public:
  explicit PointPools(const TileBounds& bounds) : bounds_(bounds) {}

  void AddVertex(std::size_t planes, Fixed lon, Fixed lat);
  void AddObject(Fixed lon, Fixed lat);
  void BeginPolygon(std::size_t planes);
  void AddPolygonPoint(Fixed lon, Fixed lat);
  void EndPolygon();

  // "# pool N: ..." per pool and the closing line; the elevation plane of terrain pools spans
  // the tile's HEIGHTS.
  void WriteLines(const Heights& heights, TextSink& out) const;

 private:
  struct Span {
    Fixed low = 0;
    Fixed high = 0;
  };
  void Add(PoolKind kind, std::size_t planes, Span lon, Span lat, std::uint64_t points);

  TileBounds bounds_;
  std::map<PointPool, std::uint64_t> sizes_;
  std::map<PointPool, std::uint64_t>::iterator last_ = sizes_.end();
  std::size_t polygonPlanes_ = 0;
  std::uint64_t polygonPoints_ = 0;
  Span polygonLon_;
  Span polygonLat_;
};

}  // namespace qlr::dsf
