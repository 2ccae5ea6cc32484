/*
 * Fills a 4 MiB buffer and, when it is full, swaps it with a spare and writes the spare on a
 * thread while the next one fills. At most one such thread runs at a time. FinishWriting must join
 * it before the spare is reused, before anything is written straight to fd_, and before the file
 * is closed. Every error, from either path, goes through Fail, which abandons the file and throws.
 */
#include "project/text_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "project/file_replacement.h"
#include "project/numbers.h"

namespace qlr {

namespace {

// TextCell::CopyTo writes up to this many bytes for any text it keeps inline or as a number.
constexpr std::size_t kCellRoom = 32;

// Writes all of it; returns 0, or the error that stopped the writing.
int WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; EINTR is
    // retried.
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

int Open(const std::string& path, WriteMode mode) {
  constexpr int kAlways = O_WRONLY | O_CREAT | O_CLOEXEC;
  switch (mode) {
    case WriteMode::Create: return ::open(path.c_str(), kAlways | O_TRUNC, 0666);
    case WriteMode::Append: return ::open(path.c_str(), kAlways | O_APPEND, 0666);
    // For Replace, path is already the temporary sibling, so both modes make a fresh exclusive
    // file.
    case WriteMode::Temporary:
    case WriteMode::Replace: return CreateTemporaryFile(path);
  }
  errno = EINVAL;
  return -1;
}

}  // namespace

TextFileWriter::TextFileWriter(std::string path, WriteMode mode)
    : path_(std::move(path)),
      target_(mode == WriteMode::Replace ? TemporarySibling(path_) : path_),
      mode_(mode),
      buffer_(new char[kCapacity]) {
  fd_ = Open(target_, mode);
  if (fd_ < 0) Fail(errno);
}

TextFileWriter::~TextFileWriter() {
  if (!closed_) Abandon();
}

void TextFileWriter::Abandon() noexcept {
  if (writer_.joinable()) writer_.join();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (mode_ == WriteMode::Replace) RemoveQuietly(target_);
  closed_ = true;
}

void TextFileWriter::WriteLarge(std::string_view text) {
  Flush();
  if (text.size() > kCapacity) {
    // The buffer just handed off must be written before this text goes straight to fd_, or the
    // bytes would land out of order.
    FinishWriting();
    if (const int error = WriteAll(fd_, text.data(), text.size())) Fail(error);
    return;
  }
  std::memcpy(buffer_.get(), text.data(), text.size());
  used_ = text.size();
}

std::size_t TextFileWriter::CellRoom(const TextCell& cell) {
  return std::max(kCellRoom, cell.size());
}

void TextFileWriter::WriteCellLine(std::string_view head, std::span<const TextCell> cells) {
  // CellRoom is an upper bound, so one check covers the whole line; head "VT" and eight number
  // cells need 3 + 8 × 33 = 267 bytes.
  std::size_t room = head.size() + 1;
  for (const TextCell& cell : cells) room += 1 + CellRoom(cell);
  if (room > kCapacity - used_) Flush();
  // A line that cannot fit even in an empty buffer is written piece by piece instead.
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

void TextFileWriter::Write(const TextCell& cell) {
  const std::size_t room = CellRoom(cell);
  if (room > kCapacity) {
    Write(std::string_view(cell.str()));
    return;
  }
  if (room > kCapacity - used_) Flush();
  used_ += cell.CopyTo(buffer_.get() + used_);
}

void TextFileWriter::Write(long long number) {
  char digits[FormatBufferSize];
  Write(std::string_view(digits, FormatNumberTo(digits, static_cast<double>(number), 1, 0)));
}

void TextFileWriter::Close() {
  // The last buffer is written here and now: the caller waits for it anyway, and a small file
  // then never starts a thread.
  FinishWriting();
  if (const int error = WriteAll(fd_, buffer_.get(), used_)) Fail(error);
  used_ = 0;
  // fd_ is cleared before close, so a Fail from close does not make Abandon close the same
  // descriptor again.
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail(errno);
  if (mode_ == WriteMode::Replace) {
    try {
      MoveIntoPlace(target_, path_);
    } catch (...) {
      Abandon();
      throw;
    }
  }
  closed_ = true;
}

void TextFileWriter::Flush() {
  if (used_ == 0) return;
  FinishWriting();
  // The spare buffer is made only at the first flush, so a file under 4 MiB uses one buffer.
  if (!spare_) spare_.reset(new char[kCapacity]);
  std::swap(buffer_, spare_);
  // The thread keeps the spare's pointer and the old used_; spare_ and writeError_ stay untouched
  // until FinishWriting joins it.
  writer_ = std::thread([this, data = spare_.get(), size = used_] {
    writeError_ = WriteAll(fd_, data, size);
  });
  used_ = 0;
}

void TextFileWriter::FinishWriting() {
  if (!writer_.joinable()) return;
  writer_.join();
  if (writeError_ != 0) Fail(writeError_);
}

void TextFileWriter::Fail(int error) {
  Abandon();
  throw std::runtime_error("Cannot write the file " + path_ + ": " + std::strerror(error));
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    WriteMode mode) {
  TextFileWriter out(path, mode);
  for (const std::string& line : lines) out.WriteLine(line);
  out.Close();
}

}  // namespace qlr
