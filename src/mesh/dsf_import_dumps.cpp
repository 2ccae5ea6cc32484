/*
 * Writes four dump files for the tile. The two index tables go out one number per line. The plane
 * points and every vertex of the border triangles go out as rows 0 to 4 joined by blanks.
 */
#include "mesh/dsf_import_dumps.h"

#include <cstdint>
#include <vector>

#include "mesh/debug_dump.h"
#include "project/text_file_writer.h"

namespace qlr {

namespace {

void DumpIndex(const std::vector<std::int32_t>& index, const char* prefix, int dsfIndex) {
  TextFileWriter out(DebugDumpName(prefix, dsfIndex), WriteMode::Create);
  for (std::int32_t line : index) {
    out << static_cast<long long>(line);
    out << '\n';
  }
  out.Close();
}

// Rows 0 to 4 of a vertex joined by single blanks.
void DumpVertex(TextFileWriter& out, const VertexColumn& column) {
  out << column[RowLon] << ' ' << column[RowLat] << ' ' << column[RowElev] << ' '
      << column[RowNormalX] << ' ' << column[RowNormalZ];
  out << '\n';
}

}  // namespace

void WriteImportDumps(const TileTables& tables, int dsfIndex) {
  DumpIndex(tables.PointIndex, "dbg_pointindex", dsfIndex);
  {
    TextFileWriter out(DebugDumpName("dbg_planepoints", dsfIndex), WriteMode::Create);
    for (const VertexColumn& column : tables.PlanePoints) DumpVertex(out, column);
    out.Close();
  }
  DumpIndex(tables.BadEdgePointIndex, "dbg_bepindex", dsfIndex);
  TextFileWriter out(DebugDumpName("dbg_badedgepoints", dsfIndex), WriteMode::Create);
  // One line per vertex of each triangle, in table order.
  for (const TriangleColumns& triangle : tables.BadEdgeTris) {
    for (const VertexColumn& column : triangle) DumpVertex(out, column);
  }
  out.Close();
}

}  // namespace qlr
