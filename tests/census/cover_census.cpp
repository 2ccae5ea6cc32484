// cover-census: runs many area cases (tests/tools/area_cases.h) through the new-mesh road, as
// the property test does with a few, and prints for each case whether every tile it wrote
// covers its square exactly once, then the totals. Exits 1 when any case fails.
//
//   cover-census [--cases N] [--first-seed S] [--triangles N,N,...] [--work DIR] [--keep DIR]
//
// The cases take the shapes in turn, seeds from S on; tiles are drawn from the triangle counts
// (default 200,2000,20000). The work folder (default ./cover-census-work) is emptied per case.
// With --keep, the text of every tile written goes to DIR/case-N/TILE.txt.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/area_case_run.h"
#include "tools/area_cases.h"

namespace {

struct Options {
  std::uint64_t cases = 200;
  std::uint64_t firstSeed = 1;
  std::vector<std::int64_t> triangles = {200, 2000, 20000};
  std::string work = "cover-census-work";
  std::string keep;
};

std::vector<std::int64_t> Counts(const std::string& list) {
  std::vector<std::int64_t> counts;
  std::istringstream in(list);
  for (std::string item; std::getline(in, item, ',');) counts.push_back(std::stoll(item));
  return counts;
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) throw std::invalid_argument(option + " needs a value");
    const std::string value = argv[++i];
    if (option == "--cases") o.cases = std::stoull(value);
    else if (option == "--first-seed") o.firstSeed = std::stoull(value);
    else if (option == "--triangles") o.triangles = Counts(value);
    else if (option == "--work") o.work = value;
    else if (option == "--keep") o.keep = value;
    else throw std::invalid_argument("unknown option " + option);
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace qlr::test;
  Options o;
  try {
    o = Parse(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "cover-census: " << e.what() << "\n";
    return 2;
  }
  // The wine shim of the tools folder starts the stand-in DSFTool.
  const char* path = std::getenv("PATH");
  setenv("PATH", (std::string(QUILLMERE_TOOLS_DIR) + ":" + (path ? path : "")).c_str(), 1);

  constexpr std::size_t kShapes = std::size(kAreaShapes);
  std::map<std::string, std::pair<int, int>> byShape;  // failed, run
  int failed = 0, tiles = 0;
  double milliseconds = 0;
  for (std::uint64_t n = 0; n < o.cases; ++n) {
    const AreaShape shape = kAreaShapes[n % kShapes];
    const AreaCase c = MakeAreaCase(shape, o.firstSeed + n / kShapes, o.triangles);
    const std::string keep = o.keep.empty() ? std::string() : o.keep + "/case-" + std::to_string(n);
    const AreaCaseOutcome outcome = RunAreaCase(c, o.work, keep);
    const bool good = outcome.ran && outcome.problems.empty();
    auto& [shapeFailed, shapeRun] = byShape[AreaShapeName(shape)];
    ++shapeRun;
    if (!good) ++failed, ++shapeFailed;
    tiles += outcome.tilesChecked;
    milliseconds += outcome.milliseconds;
    std::cout << (good ? "exact  " : "FAILED ") << c.Describe() << " (" << outcome.tilesChecked
              << " tiles, " << static_cast<long long>(outcome.milliseconds) << " ms)\n";
    for (const std::string& problem : outcome.problems) std::cout << "       " << problem << "\n";
    std::cout.flush();
  }
  std::cout << "\n";
  for (const auto& [name, counts] : byShape) {
    std::cout << name << ": " << counts.second - counts.first << " of " << counts.second << " exact\n";
  }
  std::cout << "cases: " << o.cases << ", exact: " << o.cases - static_cast<std::uint64_t>(failed)
            << ", failed: " << failed << "; tiles checked: " << tiles << "; run time "
            << static_cast<long long>(milliseconds / 1000) << " s\n";
  return failed == 0 ? 0 : 1;
}
