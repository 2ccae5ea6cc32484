/*
 * Reads a file's first bytes and compares them with a signature: ReadFileHead throws on failure,
 * and FileBeginsWith turns any failure into false.
 */
#include "platform/file_signature.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace qlr {

std::string ReadFileHead(const std::string& path, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error(std::strerror(errno));
  std::string head(size, '\0');
  const std::size_t got = std::fread(head.data(), 1, size, file);
  const bool failed = std::ferror(file) != 0;
  // errno is saved before fclose, which may overwrite it.
  const int error = errno;
  std::fclose(file);
  if (failed) throw std::runtime_error(std::strerror(error));
  // A short file is no error: a 3-byte head never equals an 8-byte signature.
  head.resize(got);
  return head;
}

bool FileBeginsWith(const std::string& path, std::string_view signature) {
  try {
    return ReadFileHead(path, signature.size()) == signature;
  } catch (const std::runtime_error&) {
    return false;
  }
}

}  // namespace qlr
