/*
 * Builds the scenery folder's path and creates folders one at a time, logging a failure instead of
 * throwing.
 */
#include "output/scenery_folders.h"

#include <sys/stat.h>

#include <algorithm>

#include "project/file_checks.h"

namespace qlr {

std::string SlashedPath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string SceneryFolderPath(const Generation& gen) {
  return SlashedPath(gen.paths.XPlanePath + "\\Custom Scenery\\" + gen.settings.txtSceneryName);
}

void EnsureFolder(const std::string& path, const std::string& failureMessage, RunContext& ctx) {
  if (DirectoryExists(path)) return;
  // mkdir makes one level only and fails when the parent is missing; the mode 0777 is narrowed by
  // the process umask.
  if (::mkdir(path.c_str(), 0777) != 0) ctx.LogMessage(failureMessage, true);
}

}  // namespace qlr
