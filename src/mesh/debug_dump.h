#pragma once
// The dump files that debug output mode writes into the program's folder: "dbg_" files named by
// a table, the tile number counted from 1 and ".txt", created anew for every tile. A tile's
// tables run to millions of lines, so lines are written through one buffer, not gathered first.

#include <cstdio>
#include <string>
#include <string_view>

#include "project/text_cell.h"

namespace qlr {

// "dbg_pointindex" and tile index 0 give "dbg_pointindex1.txt".
std::string DebugDumpName(std::string_view prefix, int dsfIndex);

class DumpWriter {
 public:
  // Creates or empties the file; throws std::runtime_error naming it when it cannot.
  explicit DumpWriter(std::string path);
  ~DumpWriter();
  DumpWriter(const DumpWriter&) = delete;
  DumpWriter& operator=(const DumpWriter&) = delete;

  DumpWriter& operator<<(std::string_view text);
  DumpWriter& operator<<(char c);
  DumpWriter& operator<<(const TextCell& cell);
  DumpWriter& operator<<(long long number);
  void EndLine() { *this << '\n'; }

  // Writes what is buffered and closes the file; throws when the file cannot be written.
  void Close();

 private:
  void Flush();

  std::string path_;
  std::FILE* file_ = nullptr;
  std::string buffer_;
};

}  // namespace qlr
