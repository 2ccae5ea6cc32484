#include "project/scenery_name.h"

#include <algorithm>

namespace qlr {

namespace {

// Both separators: the name's backslashes become slashes when paths are made of it.
constexpr std::string_view kSeparators = "/\\";

// The parts of the name between separators, in order, each handed to `visit` until it returns
// false. Returns false when `visit` did.
template <typename Visit>
bool VisitParts(std::string_view name, Visit visit) {
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find_first_of(kSeparators, start), name.size());
    if (!visit(name.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

// A part that leaves the folder where it was.
bool StaysPut(std::string_view part) { return part.empty() || part == "."; }

// ASCII letters in either case; the process locale plays no part.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

bool SceneryNameStaysInside(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return false;
  if (name.empty() || kSeparators.find(name.front()) != std::string_view::npos) return false;
  bool namesAFolder = false;
  const bool noParent = VisitParts(name, [&](std::string_view part) {
    namesAFolder = namesAFolder || !StaysPut(part);
    return part != "..";
  });
  return noParent && namesAFolder;
}

std::optional<SharedPackageName> SharedPackageOfSceneryName(std::string_view name) {
  std::string_view first;
  VisitParts(name, [&](std::string_view part) {
    if (!StaysPut(part)) first = part;
    return first.empty();
  });
  for (const SharedPackageName& package : SharedPackages) {
    if (SameLetters(first, package.name)) return package;
  }
  return std::nullopt;
}

}  // namespace qlr
