/*
 * Lays out a sample installation tile by tile over whole degrees from west to east - 1 and from
 * south to north - 1. Each terrain tile gets a synthetic mesh, which is rendered as tile text and
 * read back into a container, then saved as a DSF where the chosen version keeps it. When the
 * version uses an elevation raster and packing is on, the DSF is replaced by a 7z archive of
 * itself. Version 9 also gets an overlay tile per square. With keepText, the text and any raster
 * are written beside each tile.
 */
#include "sample_xplane/sample_installation.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "dsf/dsf_container.h"
#include "dsf/dsf_text_reader.h"
#include "dsf/file_bytes.h"
#include "platform/tool_process.h"
#include "project/dsf_tile_names.h"
#include "sample_xplane/tile_text.h"

namespace qlr::sample {

namespace fs = std::filesystem;

namespace {

// The only names --package accepts.
constexpr std::array<std::string_view, 3> kVersion10Packages = {"Bug Fixes", "Extra Islands", "Recuts 1030"};

// The default case serves version 11; CheckOptions admits only 8 to 11.
std::string EarthNavData(const SampleOptions& options) {
  switch (options.version) {
    case 8: return "Resources/default scenery/DSF 820 Earth/Earth nav data";
    case 9: return "Global Scenery/-global terrain-/Earth nav data";
    case 10:
      // An empty package means the default X-Plane 10 scenery folder.
      return "Global Scenery/" + (options.package.empty() ? "X-Plane 10 Global Scenery" : options.package) +
             "/Earth nav data";
    default: return "Global Scenery/X-Plane 11 Global Scenery/Earth nav data";
  }
}

// Packs file into a 7z archive that replaces it under the same name, as X-Plane 10 and 11 ship.
void PackInPlace(const std::string& file, const SampleOptions& options, ToolRunner& tools) {
  const std::string archive = file + ".7z";
  // Any archive left from an earlier run is removed first, because 7-Zip's "a" adds to an existing
  // archive.
  fs::remove(archive);
  Command command = {{options.sevenZip, true}, {"a", false}, {"-mx=1", false}, {archive, true}, {file, true}};
  if (tools.Run(command) != 0) throw std::runtime_error("7-Zip could not pack " + file);
  // The archive then takes the tile's own name.
  fs::remove(file);
  fs::rename(archive, file);
}

// Turns a tile text into a stand-in DSF at path; rasterSamples answers the RASTER_DATA line.
void WriteDsf(const std::string& path, const std::string& text, const std::string& rasterSamples) {
  dsf::Container container =
      dsf::ReadDsfText(text, [&rasterSamples](const std::string&) { return rasterSamples; });
  dsf::WriteFileBytes(path, dsf::SaveContainer(container));
}

void WriteTerrainTile(const SampleOptions& options, int west, int south, ToolRunner& tools,
                      SampleSummary& summary) {
  const std::string path = (fs::path(options.output) / TilePath(options, west, south)).string();
  fs::create_directories(fs::path(path).parent_path());
  TileMesh mesh = MakeTileMesh(west, south, options.triangles, options.seed);
  // Overwritten for each tile, so the summary reports the last one.
  summary.trianglesPerTile = mesh.Triangles();

  TileTextOptions textOptions;
  textOptions.version = options.version;
  textOptions.rasterSize = options.rasterSize;
  // The name the tile text's RASTER_DATA line carries; a kept raster is written under this same
  // name.
  textOptions.rasterFile = path + ".txt.elevation.raw";
  textOptions.sourceName = path;
  textOptions.crlf = options.crlf;
  textOptions.terrainOnly = options.terrainOnly;
  const std::string text = TerrainTileText(mesh, textOptions);
  const std::string raster =
      UsesElevationRaster(textOptions) ? ElevationRaster(mesh.shape, options.rasterSize) : std::string();

  // The DSF is written first; PackInPlace then replaces it under the same name.
  WriteDsf(path, text, raster);
  if (UsesElevationRaster(options.version) && options.packed) PackInPlace(path, options, tools);
  if (options.keepText) {
    // Kept texts go through WriteFileBytes, so a failure leaves no half-written text under the
    // final name.
    dsf::WriteFileBytes(path + ".txt", text);
    if (!raster.empty()) dsf::WriteFileBytes(textOptions.rasterFile, raster);
  }
  summary.files.push_back(path);
}

// Overlay tiles carry no raster and are never packed.
void WriteOverlayTile(const SampleOptions& options, int west, int south, SampleSummary& summary) {
  const std::string path = (fs::path(options.output) / OverlayTilePath(west, south)).string();
  fs::create_directories(fs::path(path).parent_path());
  TileTextOptions textOptions;
  textOptions.version = options.version;
  textOptions.sourceName = path;
  textOptions.crlf = options.crlf;
  const std::string text = OverlayTileText(west, south, options.seed, textOptions);
  WriteDsf(path, text, std::string());
  if (options.keepText) dsf::WriteFileBytes(path + ".txt", text);
  summary.files.push_back(path);
}

}  // namespace

// Checks run in order and the first failure throws. For example, west -90 and east -90 fail
// because west must be below east.
void CheckOptions(const SampleOptions& o) {
  if (o.version < 8 || o.version > 11) throw std::invalid_argument("--version must be 8, 9, 10 or 11");
  if (o.west < -180 || o.east > 180 || o.west >= o.east) {
    throw std::invalid_argument("--west and --east must be whole degrees from -180 to 180, west below east");
  }
  if (o.south < -90 || o.north > 90 || o.south >= o.north) {
    throw std::invalid_argument("--south and --north must be whole degrees from -90 to 90, south below north");
  }
  if (o.triangles < 8 || o.triangles > 50'000'000) {
    throw std::invalid_argument("--triangles must be from 8 to 50000000");
  }
  if (o.rasterSize != 256 && o.rasterSize != 1201) throw std::invalid_argument("--raster must be 256 or 1201");
  // A package must be one of the three known names and needs version 10.
  if (!o.package.empty()) {
    bool known = false;
    for (std::string_view name : kVersion10Packages) known = known || name == o.package;
    if (!known || o.version != 10) {
      throw std::invalid_argument(
          "--package is for X-Plane 10 only: \"Bug Fixes\", \"Extra Islands\" or \"Recuts 1030\"");
    }
  }
  // The output folder is checked last, so a range error is reported before a missing --output.
  if (o.output.empty()) throw std::invalid_argument("--output is required");
}

std::string TilePath(const SampleOptions& options, int west, int south) {
  return EarthNavData(options) + "/" + TileFolderName(west, south) + "/" + TileName(west, south) + ".dsf";
}

std::string OverlayTilePath(int west, int south) {
  return "Global Scenery/-global overlays-/Earth nav data/" + TileFolderName(west, south) + "/" +
         TileName(west, south) + ".dsf";
}

// South is the outer loop, so tiles come row by row. The defaults give (-90,33) then (-89,33),
// each followed by its overlay tile on version 9.
SampleSummary WriteSampleInstallation(const SampleOptions& options, ToolRunner& tools) {
  CheckOptions(options);
  fs::create_directories(fs::path(options.output) / "Custom Scenery");
  SampleSummary summary;
  for (int south = options.south; south < options.north; ++south) {
    for (int west = options.west; west < options.east; ++west) {
      WriteTerrainTile(options, west, south, tools, summary);
      if (options.version == 9) WriteOverlayTile(options, west, south, summary);
    }
  }
  return summary;
}

}  // namespace qlr::sample
