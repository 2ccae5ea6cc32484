#include "output/overlay_polygon.h"

#include <cstddef>

#include "mesh/image_grid.h"
#include "project/geo.h"

namespace qlr {

CellEdges TileBoundsAt(const DSFTileList& tiles, int index) {
  const std::size_t i = static_cast<std::size_t>(index);
  return {static_cast<double>(tiles.DSFWest.at(i)), static_cast<double>(tiles.DSFEast.at(i)),
          static_cast<double>(tiles.DSFSouth.at(i)), static_cast<double>(tiles.DSFNorth.at(i))};
}

std::optional<DrapedPolygon> ClipImageToTile(const RunGlobals& g, bool mercator, int column,
                                             int row, const CellEdges& tile) {
  const CellEdges cell = ImageCellEdges(g, mercator, column, row);
  // Every image that covers part of the tile goes into it. Testing only whether a corner lies
  // strictly inside the tile would lose an image whose edges fall on the tile's whole-degree
  // lines, or one larger than the tile: it would be written into no tile at all.
  const bool overlaps = cell.west < tile.east && cell.east > tile.west &&
                        cell.south < tile.north && cell.north > tile.south;
  if (!overlaps) return std::nullopt;

  DrapedPolygon p{cell.west, cell.east, cell.south, cell.north};
  // Texture T of a latitude, counted from the image's south edge.
  auto textureT = [&](double latitude) {
    return mercator ? (MercatorOfDegrees(latitude) - MercatorOfDegrees(cell.south)) / g.ImageLatSpan
                    : (latitude - cell.south) / g.ImageLatSpan;
  };
  if (cell.west < tile.west) {
    p.s0 = (tile.west - cell.west) / g.ImageLonSpan;
    p.west = tile.west;
  }
  if (cell.east > tile.east) {
    p.s1 = (tile.east - cell.west) / g.ImageLonSpan;
    p.east = tile.east;
  }
  if (cell.south < tile.south) {
    p.t0 = textureT(tile.south);
    p.south = tile.south;
  }
  if (cell.north > tile.north) {
    p.t1 = textureT(tile.north);
    p.north = tile.north;
  }
  return p;
}

}  // namespace qlr
