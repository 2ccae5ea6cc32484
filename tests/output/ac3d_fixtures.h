#pragma once
// What the AC3D tests share: vertex columns from texts, per-image tables with a marker for every
// cell, and a model file read back as its header and its objects.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "project/text_tables.h"

namespace qlr::test {

VertexColumn Vertex(const std::string& lon, const std::string& lat, const std::string& elevation,
                    const std::string& s = "0.000000000", const std::string& t = "0.000000000");

// Vertices of the cells (column, row) counted from 1.
using CellVertices = std::map<std::pair<int, int>, std::vector<VertexColumn>>;

// A per-image table of a grid: every cell's marker in grid order (rows from the south, columns
// from the west), each followed by the cell's vertices.
TwoDimStrArray PerImageTable(int columns, int rows, const CellVertices& cells);

// A model as lines: everything before the first object, and each object from its "OBJECT poly"
// line up to the next one.
struct AC3DModelLines {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> objects;
};
AC3DModelLines ReadAC3DModel(const std::filesystem::path& path);

// The object's name (between the quotes of its "name" line).
std::string ObjectName(const std::vector<std::string>& object);

// The ten material lines every model starts with.
std::vector<std::string> MaterialLines();

}  // namespace qlr::test
