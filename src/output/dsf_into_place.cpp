#include "output/dsf_into_place.h"

#include <filesystem>
#include <system_error>

#include "platform/dsftool_command.h"
#include "platform/dsf_envelope.h"

namespace qlr {

namespace fs = std::filesystem;

bool ConvertTextToDSF(ToolRunner& runner, const std::string& dsfToolPath,
                      const std::string& textPath, const std::string& outputPath) {
  // A file left by an interrupted earlier attempt must not pass for this conversion's result.
  RemoveQuietly(outputPath);
  const int status = runner.Run(DSFToolCommand(dsfToolPath, "--text2dsf", textPath, outputPath));
  if (status == 0 && IsCompleteDSF(outputPath)) return true;
  RemoveQuietly(outputPath);
  return false;
}

}  // namespace qlr
