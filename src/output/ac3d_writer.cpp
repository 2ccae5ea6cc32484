/*
 * Writes one tile's AC3D model from its FinalGoodTris table. RunFrame fixes an origin and a
 * metres-per-degree scale from the run's area. WriteAC3DFile names the file, writes a header with
 * the object count, then the debug objects when debug output is on, then one textured object per
 * image cell. Each cell's block of columns is looked up in an ImageBlockIndex built once per tile,
 * not searched again for every cell.
 */
#include "output/ac3d_writer.h"

#include "mesh/image_block_index.h"
#include "output/ac3d_objects.h"
#include "output/ac3d_text.h"
#include "project/geo.h"
#include "project/numbers.h"

namespace qlr {

namespace {

// The same origin and scale for every tile of a run, so that neighbouring models fit together.
AC3DFrame RunFrame(const RunGlobals& g) {
  // The scale is taken at the mid-latitude of the whole area, not of the tile, so every tile
  // converts degrees to metres with the same factors.
  const MetersPerDegreeResult metres = MetersPerDegree((g.AreaSouth + g.AreaNorth) / 2);
  return {g.MarginWest, g.MarginSouth, metres.longitude, metres.latitude};
}

}  // namespace

std::string AC3DModelFileName(const std::string& sceneryName, int dsfIndex) {
  // Tiles are numbered from 1 in the name: DSFIndex 0 of scenery "X" gives "X_DSF1_AC3D.ac".
  return sceneryName + "_DSF" + FormatNumber(dsfIndex + 1, 1, 0) + "_AC3D.ac";
}

void WriteAC3DFile(Generation& gen, RunContext& ctx) {
  const std::string tileNumber = FormatNumber(gen.DSFIndex + 1, 1, 0);
  ctx.LogMessage("Writing AC3D file " + tileNumber, true);

  gen.AC3DSceneryName = gen.settings.txtSceneryName;
  const RunGlobals& g = gen.globals;
  const AC3DFrame frame = RunFrame(g);
  const bool debug = gen.flags.DebugOutput;
  const int heightOffset = debug ? DebugImageHeight : 0;
  // The object count written in the header: with 3 by 2 images it is 6, plus DebugObjectCount when
  // the debug objects are written before the cells.
  const int kids = g.LonImages * g.LatImages + (debug ? DebugObjectCount : 0);

  gen.AC3DFileName = AC3DModelFileName(gen.AC3DSceneryName, gen.DSFIndex);
  ctx.LogMessage("AC3D file " + tileNumber + " = " + gen.AC3DFileName, true);

  AC3DText text(gen.AC3DFileName);
  text.WriteHeader(kids);
  if (debug) {
    for (const AC3DObject& object : DebugObjects(gen.tables)) text.WriteObject(object, frame);
  }
  const TwoDimStrArray& finalGoodTris = gen.tables.FinalGoodTris;
  // Found in one pass: the blocks are those a search from the first column finds.
  const ImageBlockIndex blocks(finalGoodTris, g.LonImages, g.LatImages);
  // Cells are written row by row from row 0, but Block is asked with numbers from 1, so cell (0,0)
  // reads Block(1,1).
  for (int r = 0; r < g.LatImages; ++r) {
    for (int c = 0; c < g.LonImages; ++c) {
      text.WriteObject(ImageObject(finalGoodTris, blocks.Block(c + 1, r + 1), c, r,
                                   AC3DTextureName(gen, gen.AC3DSceneryName, c, r), heightOffset),
                       frame);
    }
  }
  text.Close();
}

}  // namespace qlr
