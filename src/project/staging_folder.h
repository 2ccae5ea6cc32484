#pragma once
// A folder of this program's own where an outside program writes what is not yet trusted: made
// empty for one step and removed, with whatever is in it, on every way out of that step. A
// folder of the same name left by a run that was killed is removed when the next one is made.

#include <string>

namespace qlr {

class StagingFolder {
 public:
  // Removes whatever stands at the path (a link itself, never what it points at), then makes
  // the folder, exclusively and for the owner only. Throws std::runtime_error naming the folder
  // when it cannot be made.
  explicit StagingFolder(std::string path);
  ~StagingFolder();
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace qlr
