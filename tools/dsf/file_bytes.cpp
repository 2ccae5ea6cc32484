/*
 * Reads a whole file, and writes one in two ways that share WriteInto. WriteFileBytes writes to
 * path + ".part" and renames it over path, removing the part file when either step fails.
 * WriteFileBytesInPlace opens the name itself and throws on failure. Each opened file is closed by
 * the unique_ptr deleter on any early return.
 */
#include "dsf/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace qlr::dsf {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  // The size comes from seeking to the end and reading ftell; a negative result fails. An empty
  // file reads as zero bytes and returns true.
  if (std::fseek(file.get(), 0, SEEK_END) != 0) return false;
  long size = std::ftell(file.get());
  if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
  bytes.resize(static_cast<std::size_t>(size));
  return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

namespace {

// Writes the bytes into the file at `target`; false when it cannot be opened (errno set) or
// written.
bool WriteInto(const std::string& target, std::string_view bytes) {
  File file(std::fopen(target.c_str(), "wb"));
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // release() hands the file to an explicit fclose so its result can be checked, because buffered
  // bytes may only fail to write at close; the deleter then has nothing left to close.
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  const std::string part = path + ".part";
  if (WriteInto(part, bytes) && std::rename(part.c_str(), path.c_str()) == 0) return;
  // errno is saved before remove, which may change it.
  const int error = errno;
  std::remove(part.c_str());
  throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

void WriteFileBytesInPlace(const std::string& path, std::string_view bytes) {
  if (!WriteInto(path, bytes)) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  }
}

}  // namespace qlr::dsf
