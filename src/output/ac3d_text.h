#pragma once
// The AC3D model text ("AC3Db"): the header with its ten materials and the world object, then
// polygon objects made of triangles. A tile's model runs to tens of megabytes, so the text goes
// straight into the file writer's buffer, line by line with LF line ends. The model is made
// under a temporary name and replaces a model of the same name only once it is complete.

#include <string>
#include <vector>

#include "project/text_file_writer.h"
#include "project/text_tables.h"

namespace qlr {

// Indices of the header's materials that objects use.
enum AC3DMaterial : int {
  MaterialWhite = 0,
  MaterialRed = 1,
  MaterialBlue = 3,
  MaterialYellow = 4,
  MaterialOrange = 7,
  MaterialBrown = 8,
};

// How longitudes and latitudes become model metres: x east and y north of an origin, with the
// metres per degree of one latitude for the whole model.
struct AC3DFrame {
  double originLon = 0;
  double originLat = 0;
  double metresPerDegreeLon = 0;
  double metresPerDegreeLat = 0;
};

// Debug objects show a table of the mesh steps; image objects carry one image of the grid.
enum class AC3DObjectKind { Debug, Image };

// One polygon object: every three vertices, in order, make one triangle.
struct AC3DObject {
  AC3DObjectKind kind = AC3DObjectKind::Image;
  std::string name;
  std::string texture;  // image objects: the file name of the texture line, as written
  int material = MaterialWhite;
  // Metres added to every elevation; a vertex without elevation (-32768) gets it alone as z.
  int heightOffset = 0;
  std::vector<const VertexColumn*> vertices;
};

class AC3DText {
 public:
  // Starts the model under a temporary name beside `path`; throws std::runtime_error naming
  // the file when it cannot.
  explicit AC3DText(std::string path);

  // "AC3Db", the ten materials, "OBJECT world" and its kids count.
  void WriteHeader(int kids);
  // The object: name, texture line (image objects), vertices in model metres and one surface
  // per triangle. Image surfaces give each vertex its texture S and T texts; debug surfaces give
  // the vertices of each triangle the pairs 1 0, 0 1 and 1 1 by their place.
  void WriteObject(const AC3DObject& object, const AC3DFrame& frame);
  // Completes the model and moves it to its name, over an earlier model. Throws when it cannot
  // be written or moved; the earlier model then stays, and so does it when the text is dropped
  // without Close().
  void Close();

 private:
  void WriteVertex(const VertexColumn& vertex, int heightOffset, const AC3DFrame& frame);
  void WriteSurfaces(const AC3DObject& object);

  TextFileWriter out_;
};

}  // namespace qlr
