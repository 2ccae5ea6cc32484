#pragma once
// DSFTool leaves a tile's elevation rasters beside the tile when it converts it to text; a
// new-mesh run for X-Plane 10 and 11 removes them after the tile. The folder is one of the
// user's installation (or of their own scenery), so only DSFTool's rasters of that tile's text
// go: files of other programs stay whatever they are called, and so do the rasters of the other
// tiles of the folder, which a text kept by a debug output run still names.

#include <string>

namespace qlr {

// Deletes every non-folder entry beside the tile that is DSFTool's raster of the tile's text:
// the tile's file name, ".txt.", the raster's own name and ".raw" (for the tile
// ".../+47-122.dsf", "+47-122.dsf.txt.elevation.raw"). Anything that cannot be listed or
// deleted is passed over silently.
void DeleteTileRasterFiles(const std::string& tileFile);

}  // namespace qlr
