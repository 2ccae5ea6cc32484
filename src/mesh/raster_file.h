#pragma once
// The elevation raster DSFTool writes beside an X-Plane 10 or 11 tile's text: a headerless grid
// of N x N signed 16-bit little-endian heights in metres, row after row from the south, each row
// from the west. N follows from the file's size alone.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace qlr {

// The raster's path: the tile's DSFTool text path plus ".elevation.raw".
std::string ElevationRasterPath(const std::string& dsf);

struct RasterKind {
  int size = 0;           // N
  const char* type = "";  // the type the log shows
};

// The kind of a raster file of that many bytes: 131072 (N 256, type "1"), 2884802 (N 1201, type
// "3") or 25934402 (N 3601, type "1"); no value for any other size.
std::optional<RasterKind> RasterKindOfFileSize(std::uintmax_t bytes);

class ElevationRaster {
 public:
  // samples: N x N heights, row after row.
  ElevationRaster(int size, std::vector<std::int16_t> samples);

  int size() const { return size_; }

  // The height of the sample at (row, column), each index held within 0 .. N - 1: a vertex on
  // the tile's east or north edge, or outside the tile, takes the nearest sample of the grid
  // instead of a value from outside it.
  double Sample(double row, double column) const;

 private:
  std::size_t Index(double i) const;

  int size_ = 0;
  std::vector<std::int16_t> samples_;
};

// An open raster file and its size in bytes.
class RasterFile {
 public:
  // Throws std::runtime_error naming the file when it cannot be opened.
  explicit RasterFile(const std::string& path);
  ~RasterFile();
  RasterFile(const RasterFile&) = delete;
  RasterFile& operator=(const RasterFile&) = delete;

  std::uintmax_t bytes() const { return bytes_; }

  // Reads the whole grid of the kind into memory at once (a 3601 x 3601 grid is under 26 MB);
  // throws std::runtime_error when the file cannot be read.
  ElevationRaster Read(const RasterKind& kind);

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  std::uintmax_t bytes_ = 0;
};

}  // namespace qlr
