/*
 * Builds 7-Zip argument lists for a ToolRunner: the 7-Zip program first, then a one-letter
 * command, then the paths, each path its own argument.
 */
#include "platform/seven_zip_command.h"

namespace qlr {

Command SevenZipUnpackCommand(const std::string& sevenZipPath, const std::string& folder,
                              const std::string& archive) {
  // The folder is joined to "-o" in one argument, because 7-Zip takes its output folder attached
  // to that switch.
  return {{sevenZipPath, true}, {"e", false}, {"-o" + folder, true}, {archive, true}};
}

Command SevenZipPackCommand(const std::string& sevenZipPath, const std::string& folder,
                            const std::string& archive, const std::string& file) {
  return {{sevenZipPath, true}, {"a", false}, {"-o" + folder, true}, {archive, true}, {file, true}};
}

Command SevenZipTestCommand(const std::string& sevenZipPath, const std::string& archive) {
  return {{sevenZipPath, true}, {"t", false}, {archive, true}};
}

}  // namespace qlr
