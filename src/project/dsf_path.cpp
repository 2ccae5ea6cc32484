#include "project/dsf_path.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "project/dsf_tile_names.h"
#include "project/file_checks.h"

namespace qlr {

namespace {

// Where a version keeps its terrain tiles (B) and, for X-Plane 9, its overlay tiles (O), below
// the installation folder. Backslashes stand for folder separators.
struct BaseFolders {
  std::string terrain;
  std::string overlay;
};

BaseFolders BaseFoldersFor(const Settings& s, const ToolPaths& paths) {
  switch (s.cmboVersion) {
    case Version10:
    case Version11:
      return {"Global Scenery", ""};
    case Version9: {
      const std::string root = DirectoryExists(paths.XPlanePath + "/Global Scenery")
                                   ? "Global Scenery"
                                   : "Custom Scenery";
      return {root + "\\-global terrain-\\Earth nav data",
              root + "\\-global overlays-\\Earth nav data"};
    }
    default:
      return {"Resources\\default scenery\\DSF 820 Earth\\Earth nav data", ""};
  }
}

std::string Slashed(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// The first folder holding name + ".dsf", searching the working directory first; gives the
// folder part of the found path (empty for the working directory, else ending in "/").
std::optional<std::string> FindTileFolder(const std::string& name,
                                          const std::vector<std::string>& folders) {
  const std::string file = name + ".dsf";
  if (FileExists(file)) return std::string();
  for (const std::string& listed : folders) {
    std::string folder = Slashed(listed);
    if (folder.empty() || folder.back() != '/') folder += '/';
    if (FileExists(folder + file)) return folder;
  }
  return std::nullopt;
}

// The folders an X-Plane 10 or 11 installation may keep a tile in, best first.
std::vector<std::string> SearchFolders(const Settings& s, const std::string& base,
                                       const std::string& folderName) {
  std::vector<std::string> folders{base, base + "/" + folderName};
  if (s.cmboVersion == Version10) {
    for (const char* package : {"Bug Fixes", "Extra Islands", "Recuts 1030"}) {
      folders.push_back(base + "/" + package + "/Earth nav data/" + folderName);
    }
  }
  return folders;
}

// The tile's path without extension in the terrain base folder.
std::string TilePath(const Settings& s, const std::string& xplane, const std::string& base,
                     const std::string& folderName, const std::string& name) {
  if (!IsVersion10Or11(s)) return Slashed(xplane + "\\" + base + "\\" + folderName + "\\" + name);
  if (auto found = FindTileFolder(name, SearchFolders(s, xplane + "/" + base, folderName))) {
    return *found + name;
  }
  const std::string release = s.cmboVersion == Version10 ? "X-Plane 10" : "X-Plane 11";
  return Slashed(xplane + "\\" + base + "\\" + release + " Global Scenery\\Earth nav data\\" +
                 folderName + "\\" + name);
}

}  // namespace

std::string DSFPath(const Settings& s, const ToolPaths& paths, double lon, double lat,
                    DSFPathKind kind) {
  const std::string name = TileName(lon, lat);
  const std::string folderName = TileFolderName(lon, lat);
  switch (kind) {
    case DSFPathKind::Folder:
      return folderName;
    case DSFPathKind::File:
      return name;
    case DSFPathKind::Path:
      return TilePath(s, paths.XPlanePath, BaseFoldersFor(s, paths).terrain, folderName, name);
    case DSFPathKind::NewBlock:
      return TilePath(s, paths.XPlanePath, "Custom Scenery/" + s.txtSceneryName + "/Earth nav data",
                      folderName, name);
    case DSFPathKind::Overlay:
      if (s.cmboVersion != Version9) return name;
      return Slashed(paths.XPlanePath + "/" + BaseFoldersFor(s, paths).overlay + "/" + folderName +
                     "/" + name);
  }
  return name;
}

}  // namespace qlr
