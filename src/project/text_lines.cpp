#include "project/text_lines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <sys/stat.h>

#include "platform/huge_pages.h"

namespace qlr {

namespace {

std::string ReadWholeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    throw std::runtime_error("Cannot open " + path + ": " + std::strerror(errno));
  }
  struct stat info {};
  const bool haveInfo = fstat(fileno(file), &info) == 0;
  if (haveInfo && S_ISDIR(info.st_mode)) {
    std::fclose(file);
    throw std::runtime_error("Cannot read " + path + ": it is a folder");
  }
  // Read a file of known size straight into its final place: a tile's text is hundreds of
  // megabytes, and a copy through a small chunk (or a page fault per small page) is what the
  // reading would otherwise cost.
  std::string buffer;
  if (haveInfo && S_ISREG(info.st_mode) && info.st_size > 0) {
    const auto size = static_cast<std::size_t>(info.st_size);
    buffer.reserve(size);
    AdviseHugePages(buffer.data(), size);
    buffer.resize(size);
    buffer.resize(std::fread(buffer.data(), 1, size, file));
  }
  // Whatever is left (a file that grew, or one whose size is not known beforehand).
  char chunk[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
    buffer.append(chunk, got);
    if (got < sizeof chunk) break;
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) throw std::runtime_error("Cannot read " + path);
  return buffer;
}

}  // namespace

void TextLines::LoadFile(const std::string& path) { LoadText(ReadWholeFile(path)); }

void TextLines::LoadText(std::string text) {
  buffer_ = std::move(text);
  Index();
}

void TextLines::clear() {
  buffer_ = std::string();
  starts_ = {};
  lengths_ = {};
  hasCarriageReturn_ = false;
}

void TextLines::Index() {
  starts_.clear();
  lengths_.clear();
  const char* data = buffer_.data();
  const std::size_t size = buffer_.size();

  std::size_t lineFeeds = 0;
  for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', size - static_cast<std::size_t>(p - data)))) != nullptr; ++p) {
    ++lineFeeds;
  }
  ReserveLarge(starts_, lineFeeds + 1);
  ReserveLarge(lengths_, lineFeeds + 1);

  hasCarriageReturn_ = std::memchr(data, '\r', size) != nullptr;
  std::size_t start = 0;
  if (!hasCarriageReturn_) {
    // LF only: the common case, found with memchr.
    while (start < size) {
      const void* end = std::memchr(data + start, '\n', size - start);
      const std::size_t stop = end ? static_cast<std::size_t>(static_cast<const char*>(end) - data) : size;
      starts_.push_back(start);
      lengths_.push_back(static_cast<std::uint32_t>(stop - start));
      start = stop + 1;
    }
    return;
  }
  // LF, CR LF and CR line ends, possibly mixed.
  while (start < size) {
    std::size_t stop = start;
    while (stop < size && data[stop] != '\n' && data[stop] != '\r') ++stop;
    starts_.push_back(start);
    lengths_.push_back(static_cast<std::uint32_t>(stop - start));
    if (stop < size && data[stop] == '\r' && stop + 1 < size && data[stop + 1] == '\n') ++stop;
    start = stop + 1;
  }
}

}  // namespace qlr
