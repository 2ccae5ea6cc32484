/*
 * Appends a tile's normal log to its dump file, and empties the log only after the file closes.
 */
#include "output/normal_log_dump.h"

#include <string>

#include "mesh/debug_dump.h"
#include "project/text_file_writer.h"

namespace qlr {

void AppendNormalLogDump(Generation& gen) {
  TextFileWriter out(DebugDumpName("dbg_triarray", gen.DSFIndex), WriteMode::Append);
  out.Write(gen.NormalLog);
  out.Close();
  gen.NormalLog.clear();
}

}  // namespace qlr
