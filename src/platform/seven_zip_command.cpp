#include "platform/seven_zip_command.h"

namespace qlr {

Command SevenZipPackCommand(const std::string& sevenZipPath, const std::string& folder,
                            const std::string& archive, const std::string& file) {
  return {{sevenZipPath, true}, {"a", false}, {"-o" + folder, true}, {archive, true}, {file, true}};
}

}  // namespace qlr
