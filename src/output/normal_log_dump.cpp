#include "output/normal_log_dump.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "mesh/debug_dump.h"

namespace qlr {

namespace {

[[noreturn]] void ThrowAppendError(const std::string& path, int error) {
  throw std::runtime_error("Cannot append to the file " + path + ": " + std::strerror(error));
}

}  // namespace

void AppendNormalLogDump(Generation& gen) {
  const std::string path = DebugDumpName("dbg_triarray", gen.DSFIndex);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "ab"),
                                                       &std::fclose);
  if (!file) ThrowAppendError(path, errno);
  const std::string& text = gen.NormalLog;
  if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size()) {
    ThrowAppendError(path, errno);
  }
  if (std::fclose(file.release()) != 0) ThrowAppendError(path, errno);
  gen.NormalLog.clear();
}

}  // namespace qlr
