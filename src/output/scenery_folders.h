#pragma once
// The scenery's own folder under the installation's "Custom Scenery" folder, and the one-level
// folder creation every writer uses for its part of the scenery's tree.

#include <string>

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// The path with every "\" turned into "/": paths are joined with backslashes as the messages
// show them and used with slashes.
std::string SlashedPath(std::string path);

// XPlanePath + "\Custom Scenery\" + the scenery name, with "/" separators.
std::string SceneryFolderPath(const Generation& gen);

// Makes sure a folder exists at the path, creating one level only (the parent must exist).
// When it cannot be made (an ordinary file in its place counts as missing), logs the message
// with the status line and goes on; a writer that then needs the folder fails on its file.
void EnsureFolder(const std::string& path, const std::string& failureMessage, RunContext& ctx);

}  // namespace qlr
