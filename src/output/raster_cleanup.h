#pragma once
// DSFTool leaves a tile's elevation rasters beside the tile when it converts it to text; a
// new-mesh run for X-Plane 10 and 11 removes them after the tile. The folder is one of the
// user's installation (or of their own scenery), so only DSFTool's rasters of tile texts go:
// files of other programs stay whatever they are called.

#include <string>

namespace qlr {

// The folder that holds a DSF file ("." for a bare file name).
std::string FolderOfFile(const std::string& file);

// Deletes every non-folder entry of the folder that is DSFTool's raster of a tile's text: the
// name of a ".dsf" file of the folder, ".txt.", the raster's own name and ".raw" (as
// "+47-122.dsf.txt.elevation.raw"). Anything that cannot be listed or deleted is passed over
// silently.
void DeleteRasterFiles(const std::string& folder);

}  // namespace qlr
