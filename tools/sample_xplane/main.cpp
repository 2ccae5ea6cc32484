// make-sample-xplane: writes a sample X-Plane installation with default DSF tiles made of
// synthetic terrain, for tests, the benchmark and the sample run. See --help.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dsf/dsf_number.h"
#include "platform/tool_process.h"
#include "sample_xplane/sample_installation.h"

namespace {

using qlr::sample::SampleOptions;

// Printed by --help or -h before any other argument is parsed.
constexpr const char* kHelp =
    "usage: make-sample-xplane --output DIR [options]\n"
    "Writes an X-Plane installation folder with default DSF tiles (stand-in DSFs) where X-Plane\n"
    "keeps them. The same options always give the same files.\n"
    "\n"
    "  --output DIR        the installation folder to write (required)\n"
    "  --version V         X-Plane version: 8, 9, 10 or 11 (default 11)\n"
    "  --west W            tile corners in whole degrees: tiles from west to east - 1 and\n"
    "  --south S           from south to north - 1 (default -90 33 -88 34: two tiles)\n"
    "  --east E\n"
    "  --north N\n"
    "  --triangles N       terrain triangles per tile, at least (default 20000)\n"
    "  --seed N            seed of the synthetic terrain (default 1)\n"
    "  --raster N          elevation raster of X-Plane 10 and 11 tiles: 256 or 1201 samples\n"
    "                      a side (default 256)\n"
    "  --packed            X-Plane 10 and 11 tiles 7z-packed, as X-Plane ships them (default)\n"
    "  --plain             X-Plane 10 and 11 tiles left unpacked\n"
    "  --package NAME      X-Plane 10: put the tiles in the package \"Bug Fixes\", \"Extra Islands\"\n"
    "                      or \"Recuts 1030\" instead of \"X-Plane 10 Global Scenery\"\n"
    "  --text              also leave DSFTool's text beside each tile (TILE.dsf.txt, and for\n"
    "                      X-Plane 10 and 11 its raster TILE.dsf.txt.elevation.raw)\n"
    "  --crlf              write those texts with CR LF line ends, as DSFTool on Windows does\n"
    "  --terrain-only      terrain tiles with terrain definitions and patches only: no road, no\n"
    "                      forest polygon, no elevation raster (the vertices carry elevations)\n"
    "  --7zip PROGRAM      the 7-Zip program that packs tiles (default 7za)\n"
    "  --help              this text\n";

// Throws std::invalid_argument naming the option when the text is not a whole number. Ranges are
// left to CheckOptions.
std::int64_t WholeNumber(const std::string& option, const std::string& text) {
  std::int64_t value = 0;
  if (!qlr::dsf::ParseInteger(text, value)) throw std::invalid_argument(option + " needs a whole number");
  return value;
}

// Options come in any order starting from SampleOptions' defaults. A repeated option overwrites
// the earlier one, so of --packed and --plain the last given wins. Any unknown word throws.
SampleOptions ParseOptions(const std::vector<std::string>& args) {
  SampleOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Takes the next argument as this option's value and moves i past it, so a value is never read
    // as an option. An option given last with no value throws.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
      return args[++i];
    };
    if (option == "--output") o.output = value();
    else if (option == "--version") o.version = static_cast<int>(WholeNumber(option, value()));
    else if (option == "--west") o.west = static_cast<int>(WholeNumber(option, value()));
    else if (option == "--south") o.south = static_cast<int>(WholeNumber(option, value()));
    else if (option == "--east") o.east = static_cast<int>(WholeNumber(option, value()));
    else if (option == "--north") o.north = static_cast<int>(WholeNumber(option, value()));
    else if (option == "--triangles") o.triangles = WholeNumber(option, value());
    else if (option == "--seed") o.seed = static_cast<std::uint64_t>(WholeNumber(option, value()));
    else if (option == "--raster") o.rasterSize = static_cast<int>(WholeNumber(option, value()));
    else if (option == "--packed") o.packed = true;
    else if (option == "--plain") o.packed = false;
    else if (option == "--package") o.package = value();
    else if (option == "--text") o.keepText = true;
    else if (option == "--crlf") o.crlf = true;
    else if (option == "--terrain-only") o.terrainOnly = true;
    else if (option == "--7zip") o.sevenZip = value();
    else throw std::invalid_argument("unknown option " + option);
  }
  return o;
}

}  // namespace

// The help scan comes first, so "--version x --help" prints the help and exits 0 instead of
// failing on x.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << kHelp;
      return 0;
    }
  }
  try {
    SampleOptions options = ParseOptions(args);
    // Checked here so bad options fail before any timing or tool setup; WriteSampleInstallation
    // checks them again.
    qlr::sample::CheckOptions(options);
    // The timing covers only writing the installation.
    const auto start = std::chrono::steady_clock::now();
    qlr::ToolProcess tools;
    qlr::sample::SampleSummary summary = qlr::sample::WriteSampleInstallation(options, tools);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    // Each DSF path on its own line, then a summary. trianglesPerTile is the count of the last
    // terrain tile written.
    for (const std::string& file : summary.files) std::cout << file << "\n";
    std::cout << summary.files.size() << " DSF files, " << summary.trianglesPerTile
              << " terrain triangles per tile, " << seconds.count() << " s\n";
  } catch (const std::exception& e) {
    // Any std::exception, whether from parsing, checking or writing, ends with exit code 1.
    std::cerr << "make-sample-xplane: " << e.what() << "\n(see --help)\n";
    return 1;
  }
  return 0;
}
