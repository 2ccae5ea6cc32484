/*
 * Builds each image's POL text through WriteDefinitionFiles, which takes the folder, messages,
 * extension and definition-line prefix from kind; the lambda returns only one file's lines. The
 * texture size and the layer line are the same for every file, so they are computed once
 * beforehand.
 */
#include "output/pol_writer.h"

#include "output/definition_files.h"
#include "project/numbers.h"

namespace qlr {

void WritePOLFiles(Generation& gen, RunContext& ctx) {
  const Settings& s = gen.settings;
  const RunGlobals& g = gen.globals;
  const bool singleImage = gen.flags.SingleImageDebug;
  const bool mercator = IsMercator(s);
  const std::string textureSize(ItemText(ImageSizeItems, s.cmboImageSize));
  const std::string layer = "LAYER_GROUP " + std::string(ItemText(LayerGroupItems, s.cmboLayerGroup)) +
                            " " + std::string(ItemText(LayerOffsetItems, s.cmboLayerOffset));

  const DefinitionFileKind kind{"polygons", "Failed to create POL file directory",
                                "Writing POL files", ".pol", "POLYGON_DEF polygons/"};
  WriteDefinitionFiles(gen, ctx, kind, [&](const ImageDefinition& image) {
    const LoadCentre& centre = image.centre;
    const std::string ownImage = image.baseName + image.extension;
    // Mercator rows differ in height, so the height in degrees comes from the cell itself.
    const double scaleHeight = mercator ? (centre.cell.north - centre.cell.south) * centre.latMetres
                                        : g.ImageLatSpan * centre.latMetres;
    // The draped-polygon header lines, followed by an empty line.
    std::vector<std::string> lines{"I", "850", "DRAPED_POLYGON", ""};
    // In single-image debug mode every polygon names the same test texture, while the night
    // texture keeps the image's own name.
    lines.push_back("TEXTURE_NOWRAP ../textures/" + (singleImage ? "sid.png" : ownImage));
    if (s.chkHaveLIT) lines.push_back("TEXTURE_LIT_NOWRAP ../textures/LIT_" + ownImage);
    // SCALE is the width and height in metres, degrees times the centre's metres per degree; for
    // example, 0.05 degrees at 70000 gives 3500.
    lines.push_back("SCALE " + FormatNumber(g.ImageLonSpan * centre.lonMetres, NumberWidth, NumberDecimals) +
                    " " + FormatNumber(scaleHeight, NumberWidth, NumberDecimals));
    lines.push_back(layer);
    lines.push_back(LoadCentreLine(centre, textureSize));
    return lines;
  });
}

}  // namespace qlr
