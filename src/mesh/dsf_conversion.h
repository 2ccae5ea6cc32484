#pragma once
// Puts DSFTool's text of a tile beside it (the tile's path plus ".txt", with DSFTool's raster
// files beside it: the text names them by that path).
//
// A whole text that is already there (left by a debug output run) is used as it is; a text cut
// short (DSFTool or the program killed while it was written) counts as absent and goes, with its
// raster files, before the tile is converted again. A link at the text's name or at a raster's is
// never read as the text nor written through: it is removed, never what it points at, before
// DSFTool writes there. DSFTool is always started through wine.
//
// The installed tile is only ever read: never renamed, moved or written. A 7z-packed tile (one
// whose first 8 bytes are not "XPLNEDSF") is unpacked from where it lies into the unpack folder,
// a folder of this program's own in its working directory (the program's folder), and DSFTool
// converts that copy. The unpack folder is removed on every way out of the conversion; one left
// by a killed run is removed by the next import of any tile. So killing the program (or a hung
// DSFTool under wine) at any moment leaves the installation's own files as they were.

#include <string>

namespace qlr {

class RunContext;
class ToolRunner;
struct ToolPaths;

// The name of the unpack folder, in the working directory.
inline constexpr const char* UnpackFolderName = "quillmere-unpack";

// The path of DSFTool's text of a tile.
std::string DSFTextPath(const std::string& dsf);

// True when the tile is 7z-packed: its first 8 bytes differ from "XPLNEDSF". Throws
// DSFImportError when the tile cannot be read or holds fewer than 8 bytes.
bool IsPackedDSF(const std::string& dsf);

// Converts the tile unless its whole text exists; logs "Converting original DSF " + tileNumber
// when it converts. Throws DSFImportError (7-Zip failed or unpacked nothing, the tile cannot be
// read), std::runtime_error when the unpack folder cannot be made, or ToolStartError when a
// program cannot be started; the installed tile is as it was in every case.
void ConvertDSFToText(const std::string& dsf, const std::string& tileNumber, const ToolPaths& paths,
                      ToolRunner* tools, RunContext& ctx);

}  // namespace qlr
