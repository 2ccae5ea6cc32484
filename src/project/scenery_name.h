#pragma once
// What a scenery name may be. The name is joined to the installation's "Custom Scenery" folder
// to make the scenery's own folder (a "\" or "/" in it makes sub-folders), and it begins the
// name of every AC3D model in the program's folder. Input files are shared between users, so a
// name must not lead a run to write anywhere else.

#include <optional>
#include <string_view>

#include "project/shared_packages.h"

namespace qlr {

// The caption of the scenery name's field in the main window, by which messages name it.
inline constexpr std::string_view SceneryNameCaption = "What do you want the scenery name to be?";

// True when the folder the name makes lies below "Custom Scenery": once "\" reads as "/", the
// name does not start with "/", has no ".." part (a ".." after a folder that is a link can lead
// anywhere) and is not made of "." and empty parts only (that would be "Custom Scenery" itself,
// where the scenery's folders would mix with every package's). It holds no NUL character
// either: the system would cut the name there, after this check has seen the whole of it.
bool SceneryNameStaysInside(std::string_view name);

// The shared package whose folder the name's folder would be, or lie in: the name's first part
// that is neither empty nor "." is the package's name, compared without regard to case (the
// folder is the same one where names do not tell case apart). Nothing for any other name.
std::optional<SharedPackageName> SharedPackageOfSceneryName(std::string_view name);

}  // namespace qlr
