#include "mesh/dsf_import_dumps.h"

#include <cstdint>
#include <vector>

#include "mesh/debug_dump.h"

namespace qlr {

namespace {

void DumpIndex(const std::vector<std::int32_t>& index, const char* prefix, int dsfIndex) {
  DumpWriter out(DebugDumpName(prefix, dsfIndex));
  for (std::int32_t line : index) {
    out << static_cast<long long>(line);
    out.EndLine();
  }
  out.Close();
}

// Rows 0 to 4 of a vertex joined by single blanks.
void DumpVertex(DumpWriter& out, const VertexColumn& column) {
  out << column[RowLon] << ' ' << column[RowLat] << ' ' << column[RowElev] << ' '
      << column[RowNormalX] << ' ' << column[RowNormalZ];
  out.EndLine();
}

}  // namespace

void WriteImportDumps(const TileTables& tables, int dsfIndex) {
  DumpIndex(tables.PointIndex, "dbg_pointindex", dsfIndex);
  {
    DumpWriter out(DebugDumpName("dbg_planepoints", dsfIndex));
    for (const VertexColumn& column : tables.PlanePoints) DumpVertex(out, column);
    out.Close();
  }
  DumpIndex(tables.BadEdgePointIndex, "dbg_bepindex", dsfIndex);
  DumpWriter out(DebugDumpName("dbg_badedgepoints", dsfIndex));
  for (const TriangleColumns& triangle : tables.BadEdgeTris) {
    for (const VertexColumn& column : triangle) DumpVertex(out, column);
  }
  out.Close();
}

}  // namespace qlr
