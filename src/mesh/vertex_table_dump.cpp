#include "mesh/vertex_table_dump.h"

#include "mesh/debug_dump.h"

namespace qlr {

void WriteVertexTableDump(const TwoDimStrArray& table, std::string_view prefix, int dsfIndex) {
  DumpWriter out(DebugDumpName(prefix, dsfIndex));
  for (const VertexColumn& column : table) {
    for (const TextCell& cell : column) out << cell << ' ';
    out.EndLine();
  }
  out.Close();
}

}  // namespace qlr
