#pragma once
// Writes a sample X-Plane installation: default DSF tiles where X-Plane 8, 9, 10 or 11 keeps
// them, each a stand-in DSF made from a synthetic tile text. Deterministic for given options.

#include <cstdint>
#include <string>
#include <vector>

namespace qlr {
class ToolRunner;
}

namespace qlr::sample {

struct SampleOptions {
  int version = 11;                             // X-Plane 8, 9, 10 or 11
  int west = -90, south = 33, east = -88, north = 34;  // tile corners, whole degrees
  std::int64_t triangles = 20000;               // per tile, at least
  std::uint64_t seed = 1;
  int rasterSize = 256;                         // 256 or 1201 (X-Plane 10 and 11)
  bool packed = true;                           // X-Plane 10 and 11 tiles 7z-packed
  bool keepText = false;                        // leave DSFTool's text (and raster) beside each tile
  bool crlf = false;                            // texts with CR LF line ends
  bool terrainOnly = false;                     // no road, forest or raster: only terrain definitions
  std::string package;                          // X-Plane 10: "Bug Fixes", "Extra Islands", "Recuts 1030"
  std::string sevenZip = "7za";
  std::string output;                           // the installation folder
};

// Throws std::invalid_argument naming the first option that is out of range.
void CheckOptions(const SampleOptions& options);

// Where X-Plane keeps a default tile, relative to the installation folder (tile names as
// project/dsf_tile_names.h makes them).
std::string TilePath(const SampleOptions& options, int west, int south);
// X-Plane 9's default overlay tile.
std::string OverlayTilePath(int west, int south);

struct SampleSummary {
  std::vector<std::string> files;  // every DSF written, full paths
  std::size_t trianglesPerTile = 0;
};

// Writes the installation into options.output; packs tiles with options.sevenZip through tools.
// Throws std::exception on failure.
SampleSummary WriteSampleInstallation(const SampleOptions& options, ToolRunner& tools);

}  // namespace qlr::sample
