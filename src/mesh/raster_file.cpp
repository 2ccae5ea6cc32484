/*
 * Reads an elevation raster. RasterFile opens the file and records its byte size,
 * RasterKindOfFileSize maps such a size to a grid width, and Read loads and decodes that many
 * 16-bit samples into an ElevationRaster. Read checks only that enough samples could be read, so
 * the kind it is given should come from bytes(). Sample then clamps both indices into the grid.
 */
#include "mesh/raster_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>

#include "mesh/dsf_conversion.h"

namespace qlr {

namespace {

// Each size is 2 × N² bytes for its N: 2 × 256² = 131072.
constexpr struct {
  std::uintmax_t bytes;
  RasterKind kind;
} kRasterSizes[] = {
    {131072, {256, "1"}},
    {2884802, {1201, "3"}},
    {25934402, {3601, "1"}},
};

// Callers take errno before any call that could change it, such as fclose, and pass it here.
[[noreturn]] void ThrowRasterError(const std::string& what, const std::string& path, int error) {
  throw std::runtime_error(what + path + ": " + std::strerror(error));
}

}  // namespace

std::string ElevationRasterPath(const std::string& dsf) {
  return DSFTextPath(dsf) + ".elevation.raw";
}

std::optional<RasterKind> RasterKindOfFileSize(std::uintmax_t bytes) {
  for (const auto& entry : kRasterSizes) {
    if (entry.bytes == bytes) return entry.kind;
  }
  return std::nullopt;
}

ElevationRaster::ElevationRaster(int size, std::vector<std::int16_t> samples)
    : size_(size), samples_(std::move(samples)) {}

// !(i > 0) sends negatives, zero and NaN to 0; values above N − 1 give N − 1; others truncate, so
// 2.7 gives 2.
std::size_t ElevationRaster::Index(double i) const {
  if (!(i > 0)) return 0;
  const double last = size_ - 1;
  return static_cast<std::size_t>(i > last ? last : i);
}

double ElevationRaster::Sample(double row, double column) const {
  // Row-major: row times N plus column.
  return samples_[Index(row) * static_cast<std::size_t>(size_) + Index(column)];
}

RasterFile::RasterFile(const std::string& path) : path_(path) {
  file_ = std::fopen(path_.c_str(), "rb");
  if (file_ == nullptr) ThrowRasterError("Cannot open the elevation raster ", path_, errno);
  struct stat status {};
  // On failure the file is closed here, because a constructor that throws never reaches the
  // destructor.
  if (fstat(fileno(file_), &status) != 0) {
    const int error = errno;
    std::fclose(file_);
    ThrowRasterError("Cannot read the elevation raster ", path_, error);
  }
  bytes_ = static_cast<std::uintmax_t>(status.st_size);
}

RasterFile::~RasterFile() { std::fclose(file_); }

ElevationRaster RasterFile::Read(const RasterKind& kind) {
  const auto n = static_cast<std::size_t>(kind.size);
  const std::size_t count = n * n;
  std::vector<std::int16_t> samples(count);
  // A short read is an error; when the stream shows no error, the file simply ended early and is
  // reported as EIO.
  if (std::fread(samples.data(), 2, count, file_) != count) {
    const int error = std::ferror(file_) ? errno : EIO;
    ThrowRasterError("Cannot read the elevation raster ", path_, error);
  }
  // The file is little-endian whatever the machine is: decode each sample from its two bytes
  // in place, so the grid is held once.
  for (std::int16_t& sample : samples) {
    unsigned char bytes[2];
    std::memcpy(bytes, &sample, 2);
    // bytes[0] is the low byte. Going through uint16_t lets values above 32767 wrap to negative
    // heights.
    sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8));
  }
  return ElevationRaster(kind.size, std::move(samples));
}

}  // namespace qlr
