/*
 * Writes each table column as one line of its cell texts, every text followed by a blank, into a
 * newly created debug file.
 */
#include "mesh/vertex_table_dump.h"

#include "mesh/debug_dump.h"
#include "project/text_file_writer.h"

namespace qlr {

void WriteVertexTableDump(const TwoDimStrArray& table, std::string_view prefix, int dsfIndex) {
  TextFileWriter out(DebugDumpName(prefix, dsfIndex), WriteMode::Create);
  for (const VertexColumn& column : table) {
    for (const TextCell& cell : column) out << cell << ' ';
    out << '\n';
  }
  out.Close();
}

}  // namespace qlr
