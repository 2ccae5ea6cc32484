/*
 * Appends one normal computation's trace to a log string. AppendRows writes the first five texts
 * of a column, joined by the given separator, and ends the line.
 */
#include "mesh/normal_log.h"

#include <string_view>

#include "project/numbers.h"

namespace qlr {

namespace {

constexpr std::size_t kTracedRows = 5;  // longitude to normal Z

void AppendRows(std::string& log, const VertexColumn& column, std::string_view separator) {
  for (std::size_t r = 0; r < kTracedRows; ++r) {
    if (r > 0) log += separator;
    column[r].AppendTo(log);
  }
  log += '\n';
}

}  // namespace

void AppendNormalTrace(std::string& log, const TwoDimStrArray& table, std::size_t vertex,
                       const std::vector<std::size_t>& triangles, double x, double z) {
  log += "Vertex = ";
  AppendRows(log, table[vertex], "   ");
  log += "NumTris = " + FormatNumber(static_cast<double>(triangles.size()), 1, 0) + "\n";
  // Each entry is a triangle's first column, and its three vertices follow from it, so two
  // triangles add six lines.
  for (std::size_t first : triangles) {
    for (std::size_t k = 0; k < 3; ++k) AppendRows(log, table[first + k], " ");
  }
  log += "Norms =    X: " + FormatNumber(x, NumberWidth, NumberDecimals) +
         "    Z:" + FormatNumber(z, NumberWidth, NumberDecimals) + "\n";
}

}  // namespace qlr
