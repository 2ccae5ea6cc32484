#pragma once
// What the terrain (TER) and draped-polygon (POL) writers share: one definition file per image
// of the grid in a folder of the scenery, and the list of definition lines (DefLines) that the
// DSF writers put into every tile, one per image in image-grid order.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "output/load_centre.h"
#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

struct DefinitionFileKind {
  std::string_view folder;          // below the scenery folder, e.g. "terrain"
  std::string_view folderFailure;   // logged when that folder cannot be made
  std::string_view writingMessage;  // logged with the status line before the files
  std::string_view fileExtension;   // e.g. ".ter"
  std::string_view defLinePrefix;   // e.g. "TERRAIN_DEF terrain/"
};

// One image as its definition file sees it.
struct ImageDefinition {
  int column = 0;         // from the west, from 0
  int row = 0;            // from the south, from 0
  std::string baseName;   // scenery name + "_" + X + "_" + Y
  std::string extension;  // ".png" or ".dds"
  LoadCentre centre;
};

// The lines of one image's definition file.
using DefinitionLines = std::function<std::vector<std::string>(const ImageDefinition&)>;

// Makes the scenery folder and the kind's folder (logging what cannot be made), logs the
// writing message, then writes one file per image, rows from the south and columns from the
// west, and fills gen.DefLines. A file of an earlier run is replaced only once its new text is
// complete. Throws std::runtime_error when a file cannot be written; the files written before
// it stay, and so does the earlier version of the one that failed.
void WriteDefinitionFiles(Generation& gen, RunContext& ctx, const DefinitionFileKind& kind,
                          const DefinitionLines& lines);

}  // namespace qlr
