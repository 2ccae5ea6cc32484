#pragma once
// DSFTool's text of a tile, beside the tile, with the raster files DSFTool writes beside it
// ("<tile>.dsf.txt.<raster name>.raw"). A text is whole only when its last line that is not blank
// is "# Result code: 0": DSFTool writes that line last, so a text cut short (DSFTool, or the
// program, killed while it was written) lacks it.

#include <string>
#include <string_view>

namespace qlr {

// The last line of a text DSFTool converted without error.
inline constexpr std::string_view DSFResultOk = "# Result code: 0";

// The last line of the file that is not blank (LF, CR LF and CR line ends), found by reading
// only the end of the file; empty text when there is none. Throws std::runtime_error naming the
// file when it cannot be read.
std::string LastLineWithText(const std::string& path);

// True when a text stands at the path, as a file and not a link, and ends with DSFResultOk;
// never throws.
bool IsWholeDSFText(const std::string& path);

// Deletes every entry beside the tile but a folder that is one of DSFTool's raster files of the
// tile's own text (for ".../+47-122.dsf", "+47-122.dsf.txt.elevation.raw"); a link there goes
// itself, never what it points at. The rasters of the folder's other tiles, which texts kept by
// a debug output run still name, and other programs' files stay. What cannot be listed or
// deleted is passed over.
void DeleteTileRasterFiles(const std::string& dsf);

// Deletes the tile's text and its raster files (links there themselves); what cannot be
// deleted is passed over.
void DiscardDSFText(const std::string& dsf);

}  // namespace qlr
