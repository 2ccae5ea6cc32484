#pragma once
// Choosing one tool path in the window's choosers, and keeping the choice in the paths file.

#include <string>
#include <string_view>

class QWidget;

namespace qlr {

class MessageLog;
class UserDialogs;
struct ToolPaths;

// The paths file in the working directory, which is the program's folder.
std::string PathsFilePath();

// Shows the chooser of the kind ("X-Plane", "DSFTool", "7-zip"); the chosen path replaces the
// kind's path, a cancelled chooser keeps it.
void ChooseToolPath(UserDialogs& dialogs, QWidget* parent, ToolPaths& paths,
                    std::string_view kind);

// Rewrites the paths file (after every use of a path button, a cancelled one included); an
// error writing it is shown in an error box.
void SaveToolPaths(UserDialogs& dialogs, QWidget* parent, const ToolPaths& paths,
                   MessageLog& log);

}  // namespace qlr
