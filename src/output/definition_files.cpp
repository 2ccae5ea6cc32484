/*
 * Writes one definition file per image cell, taking each file's lines from the caller's
 * DefinitionLines function. Each file's definition line is stored in gen.DefLines at index row ×
 * LonImages + column. The kind supplies the folder, the messages, the extension and the line
 * prefix, so one loop serves every definition-file kind.
 */
#include "output/definition_files.h"

#include <cstddef>

#include "output/scenery_folders.h"
#include "project/numbers.h"
#include "project/text_file_writer.h"

namespace qlr {

void WriteDefinitionFiles(Generation& gen, RunContext& ctx, const DefinitionFileKind& kind,
                          const DefinitionLines& lines) {
  const std::string sceneryFolder = SceneryFolderPath(gen);
  const std::string folder = sceneryFolder + "/" + std::string(kind.folder);
  EnsureFolder(sceneryFolder, "Failed to create scenery directory", ctx);
  EnsureFolder(folder, std::string(kind.folderFailure), ctx);

  const RunGlobals& g = gen.globals;
  const bool mercator = IsMercator(gen.settings);
  // cmboImageType 0 selects PNG; any other value selects DDS.
  const std::string extension = gen.settings.cmboImageType == 0 ? ".png" : ".dds";
  ctx.LogMessage(std::string(kind.writingMessage), true);

  const std::size_t columns = static_cast<std::size_t>(g.LonImages);
  // DefLines is sized to the whole grid first so each cell can be stored by index: with 4 columns,
  // column 1 of row 2 goes to 2 × 4 + 1 = 9.
  gen.DefLines.assign(columns * static_cast<std::size_t>(g.LatImages), std::string());
  for (int r = 0; r < g.LatImages; ++r) {
    for (int c = 0; c < g.LonImages; ++c) {
      ImageDefinition image;
      image.column = c;
      image.row = r;
      // The numbers in the name are offset by XImageStart and YImageStart, while column and row
      // stay counted from 0.
      image.baseName = gen.settings.txtSceneryName + "_" +
                       FormatNumber(c + g.XImageStart, 1, 0) + "_" +
                       FormatNumber(r + g.YImageStart, 1, 0);
      image.extension = extension;
      image.centre = ComputeLoadCentre(g, mercator, c, r);

      // The scenery name may hold "\" or "/": the whole path is turned, not only the folder, so
      // the file lands where its definition line points.
      const std::string fileName = image.baseName + std::string(kind.fileExtension);
      WriteTextLines(SlashedPath(folder + "\\" + fileName), lines(image), WriteMode::Replace);
      gen.DefLines[static_cast<std::size_t>(r) * columns + static_cast<std::size_t>(c)] =
          std::string(kind.defLinePrefix) + fileName;
    }
  }
}

}  // namespace qlr
