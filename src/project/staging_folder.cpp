#include "project/staging_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "project/file_replacement.h"

namespace qlr {

namespace fs = std::filesystem;

StagingFolder::StagingFolder(std::string path) : path_(std::move(path)) {
  ClearTemporaryName(path_);
  // mkdir fails on anything at the name, a link included, so the folder is the one made here
  // and empty; only its owner may put anything in it.
  if (::mkdir(path_.c_str(), 0700) != 0) {
    throw std::runtime_error("Cannot create the folder " + path_ + ": " + std::strerror(errno));
  }
}

StagingFolder::~StagingFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace qlr
