#include "app/batch_runner.h"

#include <exception>
#include <iostream>

#include "project/program_state.h"
#include "project/run_context.h"
#include "project/text_lines.h"

namespace qlr {

void RunBatch(Generation& gen, RunContext& ctx, const std::string& batchFileName,
              const RunDriver& generate) {
  TextLines lines;
  lines.LoadFile(batchFileName);
  for (std::size_t i = 0; i < lines.size() && !gen.flags.RunError; ++i) {
    // An empty line reads nothing, so the previous settings run again.
    ctx.ApplyInputFile(std::string(lines[i]));
    try {
      generate(gen, ctx);
    } catch (const std::exception& error) {
      // The log stays silent about it; whoever started the program from a terminal sees why.
      std::cerr << "quillmere: batch stopped after " << lines[i] << ": " << error.what() << '\n';
      gen.flags.RunError = true;
    } catch (...) {
      gen.flags.RunError = true;
    }
  }
}

}  // namespace qlr
