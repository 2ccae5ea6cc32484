#pragma once
// DSFTool leaves a tile's elevation rasters beside the tile when it converts it to text; a
// new-mesh run for X-Plane 10 and 11 removes them after the tile. The folder is one of the
// user's installation (or of their own scenery), so only DSFTool's rasters of tile texts go:
// files of other programs stay whatever they are called.

#include <string>
#include <string_view>
#include <unordered_set>

namespace qlr {

// The folder that holds a DSF file ("." for a bare file name).
std::string FolderOfFile(const std::string& file);

// True when `name` is DSFTool's raster of one of the tiles: the name of a tile (a ".dsf" file
// of the folder), ".txt.", the raster's own name and ".raw" (as "+47-122.dsf.txt.elevation.raw").
bool IsTileRasterName(std::string_view name, const std::unordered_set<std::string>& tileNames);

// Deletes every non-folder entry of the folder whose name IsTileRasterName of the folder's
// ".dsf" files. Anything that cannot be listed or deleted is passed over silently.
void DeleteRasterFiles(const std::string& folder);

}  // namespace qlr
