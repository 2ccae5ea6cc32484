#pragma once
// Reads a DSF text in DSFTool's form (--text2dsf) into a stand-in container, refusing every text
// that DSFTool would refuse or that would make a broken tile.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "dsf/dsf_container.h"

namespace qlr::dsf {

// A text that cannot become a DSF; the message says why and, where it can, on which line.
class DsfTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gives the bytes of the raster file a RASTER_DATA line names; throws std::exception when the
// file cannot be read.
using RasterLoader = std::function<std::string(const std::string& file)>;

// Lines may hold at most this many characters, line end included.
inline constexpr std::size_t kMaxLineLength = 511;

// Line ends may be LF or CR LF. Throws DsfTextError for a malformed text.
Container ReadDsfText(std::string_view text, const RasterLoader& loadRaster);

}  // namespace qlr::dsf
