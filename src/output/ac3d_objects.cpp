/*
 * Builds the polygon objects that a tile's AC3D model is written from. Debug objects each list the
 * vertex columns of one mesh-step table, with their own colour and height offset. Image objects
 * list one cell's block of final triangles and its texture. The objects hold pointers into the
 * tables, so the tables must outlive them and must not be resized while the objects are in use.
 */
#include "output/ac3d_objects.h"

#include <cctype>
#include <cstddef>

#include "project/numbers.h"

namespace qlr {

namespace {

AC3DObject DebugObject(const char* name, int material, int heightOffset) {
  AC3DObject object;
  object.kind = AC3DObjectKind::Debug;
  object.name = name;
  object.material = material;
  object.heightOffset = heightOffset;
  return object;
}

// Points at every column in table order, so each three consecutive columns make one triangle for
// the writer.
void AddAll(AC3DObject& object, const TwoDimStrArray& table) {
  object.vertices.reserve(table.size());
  for (const VertexColumn& vertex : table) object.vertices.push_back(&vertex);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::vector<AC3DObject> DebugObjects(const TileTables& tables) {
  std::vector<AC3DObject> objects;
  // Reserving room for all five objects keeps each reference returned by emplace_back valid while
  // later objects are added.
  objects.reserve(DebugObjectCount);

  AC3DObject& planePoints = objects.emplace_back(DebugObject("PlanePoints", MaterialBlue, -6000));
  AddAll(planePoints, tables.PlanePoints);

  AC3DObject& badTris = objects.emplace_back(DebugObject("BadTris", MaterialBrown, -3000));
  AddAll(badTris, tables.BadTris);

  AC3DObject& newGoodTris = objects.emplace_back(DebugObject("NewGoodTris", MaterialYellow, 0));
  for (const VertexColumn& vertex : tables.NewGoodTris) {
    if (!IsImageMarker(vertex)) newGoodTris.vertices.push_back(&vertex);
  }

  AC3DObject& badEdgeTris = objects.emplace_back(DebugObject("BadEdgeTris", MaterialRed, 3000));
  for (const TriangleColumns& triangle : tables.BadEdgeTris) {
    for (const VertexColumn& vertex : triangle) badEdgeTris.vertices.push_back(&vertex);
  }

  AC3DObject& goodEdgeTris =
      objects.emplace_back(DebugObject("GoodEdgeTris", MaterialOrange, 6000));
  for (const EdgePartColumns& entry : tables.GoodEdgeTris) {
    for (const VertexColumn& slot : entry) {
      // Slots whose longitude reads as NoValue are unused and are left out.
      if (slot[RowLon].Parse() != NoValue) goodEdgeTris.vertices.push_back(&slot);
    }
  }
  return objects;
}

std::string AC3DTextureName(const Generation& gen, const std::string& sceneryName, int column,
                            int row) {
  if (gen.flags.SingleImageDebug) return "sid.png";
  const RunGlobals& g = gen.globals;
  // The image numbers are the cell's column and row, from 0, shifted by the run's first X and Y
  // image.
  return sceneryName + "_" + FormatNumber(column + g.XImageStart, 1, 0) + "_" +
         FormatNumber(row + g.YImageStart, 1, 0) + "." +
         Lower(ItemText(ImageTypeItems, gen.settings.cmboImageType));
}

AC3DObject ImageObject(const TwoDimStrArray& finalGoodTris, const ColumnRange& block, int column,
                       int row, std::string texture, int heightOffset) {
  AC3DObject object;
  object.kind = AC3DObjectKind::Image;
  object.name = "Image_" + FormatNumber(column + 1, 1, 0) + "_" + FormatNumber(row + 1, 1, 0);
  object.texture = std::move(texture);
  object.material = MaterialWhite;
  object.heightOffset = heightOffset;
  // The block is the half-open range from begin to end: begin 30 and end 36 give six vertices, or
  // two triangles.
  object.vertices.reserve(block.end - block.begin);
  for (std::size_t i = block.begin; i < block.end; ++i) {
    object.vertices.push_back(&finalGoodTris[i]);
  }
  return object;
}

}  // namespace qlr
