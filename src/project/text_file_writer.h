#pragma once
// The one way this program writes a text file: through large buffers, with LF line ends.
//
// The largest texts (a new tile's text, hundreds of megabytes) are written a few dozen bytes at
// a time; buffers of a few megabytes keep that to a few hundred system calls. Copying a full
// buffer into the system's file cache costs about as much as making it, so each full buffer is
// handed to the system on a thread of its own while the next one is filled. A small file is
// written in one call when it is closed.
//
// How the file meets the one already there is the mode:
//   - Create: the file is created, or the one there emptied first (debug dumps);
//   - Append: what is written goes after what the file holds; a missing file is created;
//   - Temporary: a file at a name this program makes for one step (a text that only leads to a
//     DSF): whatever stands at the name goes first, a link there included, and the file is made
//     exclusively, so a link left at the name never takes the text into another file;
//   - Replace: the text is made under a temporary name in the same folder (made as in Temporary
//     mode) and renamed over the file only once it is complete and closed, for files a user
//     already has (definitions, models, input and paths files). A write that fails, or a writer
//     dropped without Close(), leaves the earlier file as it was and removes the temporary file.

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "project/text_cell.h"

namespace qlr {

enum class WriteMode { Create, Append, Temporary, Replace };

class TextFileWriter {
 public:
  // Opens the file (in Replace mode its temporary sibling). Throws std::runtime_error naming
  // the file when it cannot be opened.
  TextFileWriter(std::string path, WriteMode mode);
  // Drops what was not closed: in Replace mode the temporary file goes and the earlier file
  // stays; in the other modes the file keeps what reached it.
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void Write(std::string_view text) {
    if (text.size() > kCapacity - used_) {
      WriteLarge(text);
      return;
    }
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void Write(char c) {
    if (used_ == kCapacity) Flush();
    buffer_[used_++] = c;
  }
  void Write(const TextCell& cell);
  // A whole number as FormatNumber(number, 1, 0) writes it.
  void Write(long long number);
  // `head`, then each cell after one blank, then a line end: a vertex line, written with one
  // look at the room left.
  void WriteCellLine(std::string_view head, std::span<const TextCell> cells);
  // The text and a line end (LF).
  void WriteLine(std::string_view line) {
    Write(line);
    Write('\n');
  }

  // Writes in a row: out << cell << ' ' << text.
  template <typename Piece>
  TextFileWriter& operator<<(const Piece& piece) {
    Write(piece);
    return *this;
  }

  // Writes what is buffered and closes the file; in Replace mode then renames it into place.
  // Throws std::runtime_error naming the file when anything could not be written or moved (a
  // full disk shows up here at the latest); in Replace mode the temporary file is gone by then.
  void Close();

 private:
  static constexpr std::size_t kCapacity = std::size_t{4} << 20;

  // A text that does not fit in the room left.
  void WriteLarge(std::string_view text);
  // Hands the filled buffer to a writing thread and goes on with the spare one.
  void Flush();
  // Waits for the buffer in hand to be written; throws when it could not be.
  void FinishWriting();
  // Gives up the file: waits for the writing thread, closes, removes a temporary file.
  void Abandon() noexcept;
  [[noreturn]] void Fail(int error);
  // Bytes that TextCell::CopyTo may write for the cell.
  static std::size_t CellRoom(const TextCell& cell);

  std::string path_;    // the file as the caller named it
  std::string target_;  // where the bytes go: path_, or its temporary sibling
  WriteMode mode_;
  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::unique_ptr<char[]> spare_;  // the buffer being written, while writer_ runs
  std::size_t used_ = 0;
  std::thread writer_;
  int writeError_ = 0;  // set by writer_, read once it has been joined
  bool closed_ = false;
};

// Writes the lines, each followed by LF, in the given mode. Throws std::runtime_error naming
// the file when it cannot be written.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    WriteMode mode);

}  // namespace qlr
