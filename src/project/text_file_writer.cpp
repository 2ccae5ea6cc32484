#include "project/text_file_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace qlr {

namespace {

[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
  throw std::runtime_error("Cannot write the file " + path + ": " + std::strerror(error));
}

}  // namespace

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                       &std::fclose);
  if (!file) ThrowWriteError(path, errno);
  for (const std::string& line : lines) {
    if (std::fwrite(line.data(), 1, line.size(), file.get()) != line.size() ||
        std::fputc('\n', file.get()) == EOF) {
      ThrowWriteError(path, errno);
    }
  }
  // Closing flushes what is still buffered; a full disk shows up here.
  if (std::fclose(file.release()) != 0) ThrowWriteError(path, errno);
}

}  // namespace qlr
