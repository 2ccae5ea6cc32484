/*
 * Implements a double-buffered writer: text is copied into buffer_, and Flush swaps that buffer
 * with spare_ and starts a thread that writes spare_ while filling goes on. At most one writer
 * thread exists at a time, because FinishWriting joins it, and raises its error, before any swap,
 * direct write or close. A text larger than a buffer is written directly once the pending buffer
 * is out, so bytes reach the file in the order they were given.
 */
#include "output/buffered_text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace qlr {

namespace {

// TextCell::CopyTo writes up to this many bytes for any text it keeps inline or as a number.
constexpr std::size_t kCellRoom = 32;

// Writes all of it; returns 0, or the error that stopped the writing.
int WriteAll(int fd, const char* data, std::size_t size) {
  // write may take fewer bytes than asked; the loop resumes where it stopped and retries after
  // EINTR.
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace

BufferedTextFile::BufferedTextFile(const std::string& path)
    : path_(path), buffer_(new char[kCapacity]), spare_(new char[kCapacity]) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) Fail(errno);
}

BufferedTextFile::~BufferedTextFile() {
  // The writer thread uses the buffers and fd_, so it must be joined before they are destroyed;
  // any error it had is dropped here.
  if (writer_.joinable()) writer_.join();
  if (fd_ >= 0) ::close(fd_);
}

void BufferedTextFile::WriteLarge(std::string_view text) {
  Flush();
  // After Flush the buffer is empty, so a text up to kCapacity is copied in; a larger one goes
  // straight to the file after the pending write is joined.
  if (text.size() > kCapacity) {
    FinishWriting();
    if (const int error = WriteAll(fd_, text.data(), text.size())) Fail(error);
    return;
  }
  std::memcpy(buffer_.get(), text.data(), text.size());
  used_ = text.size();
}

std::size_t BufferedTextFile::CellRoom(const TextCell& cell) {
  return std::max(kCellRoom, cell.size());
}

void BufferedTextFile::WriteCellLine(std::string_view head, std::span<const TextCell> cells) {
  std::size_t room = head.size() + 1;
  for (const TextCell& cell : cells) room += 1 + CellRoom(cell);
  // Each cell is counted at its largest possible size, so the unchecked copies below cannot
  // overrun: a 6-byte head and 3 cells of 10 characters need 7 + 3 × 33 = 106 bytes.
  if (room > kCapacity - used_) Flush();
  if (room > kCapacity) {
    Write(head);
    for (const TextCell& cell : cells) {
      Write(' ');
      Write(cell);
    }
    Write('\n');
    return;
  }
  char* out = buffer_.get() + used_;
  std::memcpy(out, head.data(), head.size());
  out += head.size();
  for (const TextCell& cell : cells) {
    *out++ = ' ';
    out += cell.CopyTo(out);
  }
  *out++ = '\n';
  used_ = static_cast<std::size_t>(out - buffer_.get());
}

void BufferedTextFile::Write(const TextCell& cell) {
  const std::size_t room = CellRoom(cell);
  if (room > kCapacity) {
    Write(std::string_view(cell.str()));
    return;
  }
  if (room > kCapacity - used_) Flush();
  used_ += cell.CopyTo(buffer_.get() + used_);
}

void BufferedTextFile::Close() {
  Flush();
  FinishWriting();
  // fd_ is cleared before close, so the destructor never closes the descriptor a second time, even
  // when close fails.
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail(errno);
}

void BufferedTextFile::Flush() {
  if (used_ == 0) return;
  FinishWriting();
  std::swap(buffer_, spare_);
  // The lambda captures the pointer and the size because used_ is reset just below; spare_ is
  // reused only after the next FinishWriting has joined this thread.
  writer_ = std::thread([this, data = spare_.get(), size = used_] {
    writeError_ = WriteAll(fd_, data, size);
  });
  used_ = 0;
}

void BufferedTextFile::FinishWriting() {
  if (!writer_.joinable()) return;
  writer_.join();
  if (writeError_ != 0) Fail(writeError_);
}

void BufferedTextFile::Fail(int error) const {
  throw std::runtime_error("Cannot write the file " + path_ + ": " + std::strerror(error));
}

}  // namespace qlr
