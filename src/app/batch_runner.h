#pragma once
// A batch: one X-Plane generation for each input file named in a batch file.

#include <string>

#include "app/run_drivers.h"

namespace qlr {

struct Generation;
class RunContext;

// Reads the batch file (one input-file name per line, taken whole; relative names resolve in
// the working directory) and, for each line, has the context apply the input file to the
// window's settings, then runs `generate`. An error while applying a file, or a batch file
// that cannot be read, leaves this function. An error of a generation is swallowed: it sets
// RunError and the batch ends after that file. The cancel flag is not tested here.
void RunBatch(Generation& gen, RunContext& ctx, const std::string& batchFileName,
              const RunDriver& generate);

}  // namespace qlr
