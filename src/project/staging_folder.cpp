#include "project/staging_folder.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace qlr {

namespace fs = std::filesystem;

StagingFolder::StagingFolder(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  fs::remove_all(path_, ec);
  if (!fs::create_directory(path_, ec) || ec) {
    throw std::runtime_error("Cannot create the folder " + path_ + ": " +
                             (ec ? ec.message() : "something is in the way"));
  }
}

StagingFolder::~StagingFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace qlr
