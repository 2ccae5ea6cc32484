#pragma once
// A text file written through large buffers. The new tile text runs to hundreds of megabytes,
// written a few dozen bytes at a time; buffers of a few megabytes keep that to a few hundred
// system calls. Copying a full buffer into the system's file cache costs about as much as
// making it, so each full buffer is handed to the system on a thread of its own while the next
// one is filled.

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "project/text_cell.h"

namespace qlr {

class BufferedTextFile {
 public:
  // Creates the file, or empties one that is there. Throws std::runtime_error naming the file
  // when it cannot be created.
  explicit BufferedTextFile(const std::string& path);
  // Closes without reporting: a file not closed by Close() was abandoned by an error anyway.
  ~BufferedTextFile();
  BufferedTextFile(const BufferedTextFile&) = delete;
  BufferedTextFile& operator=(const BufferedTextFile&) = delete;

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
  // `head`, then each cell after one blank, then a line end: a vertex line, written with one
  // look at the room left.
  void WriteCellLine(std::string_view head, std::span<const TextCell> cells);
  // The text and a line end (LF).
  void WriteLine(std::string_view line) {
    Write(line);
    Write('\n');
  }

  // Writes what is buffered and closes the file. Throws std::runtime_error naming the file when
  // anything could not be written (a full disk shows up here at the latest).
  void Close();

 private:
  static constexpr std::size_t kCapacity = std::size_t{4} << 20;

  // A text that does not fit in the room left.
  void WriteLarge(std::string_view text);
  // Hands the filled buffer to a writing thread and goes on with the spare one.
  void Flush();
  // Waits for the buffer in hand to be written; throws when it could not be.
  void FinishWriting();
  [[noreturn]] void Fail(int error) const;
  // Bytes that TextCell::CopyTo may write for the cell.
  static std::size_t CellRoom(const TextCell& cell);

  std::string path_;
  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::unique_ptr<char[]> spare_;  // the buffer being written, while writer_ runs
  std::size_t used_ = 0;
  std::thread writer_;
  int writeError_ = 0;  // set by writer_, read once it has been joined
};

}  // namespace qlr
