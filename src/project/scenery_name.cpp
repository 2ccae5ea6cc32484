#include "project/scenery_name.h"

#include <algorithm>

namespace qlr {

namespace {

// Both separators: the name's backslashes become slashes when paths are made of it.
constexpr std::string_view kSeparators = "/\\";

}  // namespace

bool SceneryNameStaysInside(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return false;
  if (name.empty() || kSeparators.find(name.front()) != std::string_view::npos) return false;
  bool namesAFolder = false;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find_first_of(kSeparators, start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") namesAFolder = true;
    start = end + 1;
  }
  return namesAFolder;
}

}  // namespace qlr
