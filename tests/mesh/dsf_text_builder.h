#pragma once
// Builds small DSF texts line by line for the mesh tests, keeping the index of every line.

#include <cstddef>
#include <string>
#include <vector>

#include "project/text_lines.h"

namespace qlr::test {

class DSFTextBuilder {
 public:
  // Appends a line; returns its index.
  std::size_t Add(const std::string& line);
  // A vertex line: "PATCH_VERTEX" and the values as given.
  std::size_t Vertex(const std::string& lon, const std::string& lat,
                     const std::string& elevation = "100", const std::string& normalX = "0.1",
                     const std::string& normalZ = "-0.2");
  std::size_t Vertex(double lon, double lat);
  // A primitive ("BEGIN_PRIMITIVE kind", the vertex lines, "END_PRIMITIVE" unless the text is
  // to lack it); returns the index of its first vertex line.
  std::size_t Primitive(int kind, const std::vector<std::pair<double, double>>& vertices,
                        bool closed = true);

  std::size_t size() const { return lines_.size(); }
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines joined by the line end.
  std::string Text(const std::string& lineEnd = "\n") const;
  TextLines Lines() const;

 private:
  std::vector<std::string> lines_;
};

// The header DSFTool writes, with the given terrain definitions.
DSFTextBuilder DSFHeader(int terrainDefs);

}  // namespace qlr::test
