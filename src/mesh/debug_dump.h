#pragma once
// The dump files that debug output mode writes into the program's folder: "dbg_" files named by
// a table, the tile number counted from 1 and ".txt", created anew for every tile (written with
// TextFileWriter in its Create mode). A tile's tables run to millions of lines, so lines go
// straight into the writer's buffer, not gathered first.

#include <string>
#include <string_view>

namespace qlr {

// "dbg_pointindex" and tile index 0 give "dbg_pointindex1.txt".
std::string DebugDumpName(std::string_view prefix, int dsfIndex);

}  // namespace qlr
