/*
 * Builds each image's TER text through WriteDefinitionFiles, the lambda returning one file's
 * lines, with the texture size fixed once for the run.
 */
#include "output/ter_writer.h"

#include "output/definition_files.h"

namespace qlr {

void WriteTERFiles(Generation& gen, RunContext& ctx) {
  const Settings& s = gen.settings;
  const bool singleImage = gen.flags.SingleImageDebug;
  // Single-image debug mode textures every cell with one test image of 2048 pixels.
  const std::string textureSize =
      singleImage ? std::string("2048") : std::string(ItemText(ImageSizeItems, s.cmboImageSize));

  const DefinitionFileKind kind{"terrain", "Failed to create TER file directory",
                                "Writing TER files", ".ter", "TERRAIN_DEF terrain/"};
  WriteDefinitionFiles(gen, ctx, kind, [&](const ImageDefinition& image) {
    // In single-image debug mode every terrain names the test image, and its night texture becomes
    // LIT_sid.png.
    const std::string imageName = singleImage ? "sid.png" : image.baseName + image.extension;
    std::vector<std::string> lines{"I", "800", "TERRAIN", ""};
    // With LIT-only on, no day texture line is written, so the terrain has only its night texture,
    // if any.
    if (!s.chkLITonly) lines.push_back("BASE_TEX_NOWRAP ../textures/" + imageName);
    if (s.chkHaveLIT) lines.push_back("LIT_TEX_NOWRAP ../textures/LIT_" + imageName);
    lines.push_back(LoadCentreLine(image.centre, textureSize));
    return lines;
  });
}

}  // namespace qlr
