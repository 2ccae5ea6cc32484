/*
 * Prepends QUILLMERE_TOOLS_DIR to PATH while the object lives, then puts the old PATH back, or
 * unsets it if there was none.
 */
#include "support/tools_on_path.h"

#include <stdlib.h>

namespace qlr::test {

ToolsFirstOnPath::ToolsFirstOnPath() {
  if (const char* old = getenv("PATH")) old_ = old;
  setenv("PATH", (std::string(QUILLMERE_TOOLS_DIR) + ":" + old_.value_or("/usr/bin:/bin")).c_str(), 1);
}

ToolsFirstOnPath::~ToolsFirstOnPath() {
  if (old_) {
    setenv("PATH", old_->c_str(), 1);
  } else {
    unsetenv("PATH");
  }
}

}  // namespace qlr::test
