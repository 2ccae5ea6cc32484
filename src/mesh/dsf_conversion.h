#pragma once
// Puts DSFTool's text of a tile beside it (the tile's path plus ".txt").
//
// A text that is already there (left by a debug output run) is used as it is. Otherwise DSFTool
// converts the tile, always started through wine. A 7z-packed tile (one whose first 8 bytes are
// not "XPLNEDSF") is first renamed to its path plus ".7z" and unpacked by 7-Zip under its own
// name; afterwards the packed tile is renamed back over the unpacked copy, so the installed
// tile is never deleted and never missing under both names.
//
// Whatever fails, the user's tile is kept:
//   - when the packed tile cannot take its ".7z" name (or a file already has that name),
//     nothing has changed and DSFImportError says so;
//   - when unpacking or converting fails or throws, the tile gets its own name back before the
//     error goes on; when even that fails, the error says where the tile is.

#include <string>

namespace qlr {

class RunContext;
class ToolRunner;
struct ToolPaths;

// The path of DSFTool's text of a tile.
std::string DSFTextPath(const std::string& dsf);

// True when the tile is 7z-packed: its first 8 bytes differ from "XPLNEDSF". Throws
// DSFImportError when the tile cannot be opened or holds fewer than 8 bytes.
bool IsPackedDSF(const std::string& dsf);

// Converts the tile unless its text exists; logs "Converting original DSF " + tileNumber when it
// converts. Throws DSFImportError, or ToolStartError when a program cannot be started.
void ConvertDSFToText(const std::string& dsf, const std::string& tileNumber, const ToolPaths& paths,
                      ToolRunner* tools, RunContext& ctx);

}  // namespace qlr
