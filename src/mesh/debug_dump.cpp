#include "mesh/debug_dump.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "project/numbers.h"

namespace qlr {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
  throw std::runtime_error("Cannot write the file " + path + ": " + std::strerror(error));
}

}  // namespace

std::string DebugDumpName(std::string_view prefix, int dsfIndex) {
  return std::string(prefix) + FormatNumber(dsfIndex + 1, 1, 0) + ".txt";
}

DumpWriter::DumpWriter(std::string path) : path_(std::move(path)) {
  file_ = std::fopen(path_.c_str(), "wb");
  if (file_ == nullptr) ThrowWriteError(path_, errno);
  buffer_.reserve(kBufferSize + 256);
}

DumpWriter::~DumpWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

DumpWriter& DumpWriter::operator<<(std::string_view text) {
  buffer_.append(text);
  if (buffer_.size() >= kBufferSize) Flush();
  return *this;
}

DumpWriter& DumpWriter::operator<<(char c) {
  buffer_.push_back(c);
  if (buffer_.size() >= kBufferSize) Flush();
  return *this;
}

DumpWriter& DumpWriter::operator<<(const TextCell& cell) {
  cell.AppendTo(buffer_);
  if (buffer_.size() >= kBufferSize) Flush();
  return *this;
}

DumpWriter& DumpWriter::operator<<(long long number) {
  char digits[FormatBufferSize];
  return *this << std::string_view(digits,
                                   FormatNumberTo(digits, static_cast<double>(number), 1, 0));
}

void DumpWriter::Flush() {
  if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
    ThrowWriteError(path_, errno);
  }
  buffer_.clear();
}

void DumpWriter::Close() {
  if (file_ == nullptr) return;
  Flush();
  std::FILE* file = file_;
  file_ = nullptr;
  // Closing flushes what the C library still holds; a full disk shows up here.
  if (std::fclose(file) != 0) ThrowWriteError(path_, errno);
}

}  // namespace qlr
