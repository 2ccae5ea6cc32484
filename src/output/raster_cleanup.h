#pragma once
// DSFTool leaves a tile's elevation rasters beside the tile when it converts it to text; a
// new-mesh run for X-Plane 10 and 11 removes them after the tile.

#include <string>

namespace qlr {

// The folder that holds a DSF file ("." for a bare file name).
std::string FolderOfFile(const std::string& file);

// Deletes every non-folder entry of the folder whose name ends in ".raw" (case-sensitive).
// Anything that cannot be listed or deleted is passed over silently.
void DeleteRasterFiles(const std::string& folder);

}  // namespace qlr
