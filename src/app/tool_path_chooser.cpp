/*
 * Lets the user choose one tool path of a given kind, starting the dialog at that kind's current
 * path. Writes all tool paths to the paths file in the working directory, and any error while
 * writing is shown in a box.
 */
#include "app/tool_path_chooser.h"

#include "app/file_names.h"
#include "app/user_dialogs.h"
#include "project/paths_file.h"
#include "project/tool_path_choice.h"

namespace qlr {

std::string PathsFilePath() { return "./" + std::string(PathsFileName); }

void ChooseToolPath(UserDialogs& dialogs, QWidget* parent, ToolPaths& paths,
                    std::string_view kind) {
  // The chooser's title, and whether it picks a folder, come from the chooser that SelectToolPath
  // passes in.
  const auto choose = [&](const ToolPathChooser& chooser) -> std::optional<std::string> {
    const QString title = QString::fromStdString(chooser.title);
    // Start where the current path is; executables are shown whatever their name.
    const QString current = DisplayName(ToolPathOfKind(paths, kind));
    // The file chooser gets no filter, so every file is listed.
    const QString chosen = chooser.folder ? dialogs.SelectFolder(parent, title, current)
                                          : dialogs.OpenFile(parent, title, QString(), current);
    // An empty name means the user cancelled, and it is passed back as nullopt.
    if (chosen.isEmpty()) return std::nullopt;
    return LocalFileName(chosen);
  };
  ToolPathOfKind(paths, kind) = SelectToolPath(paths, kind, choose);
}

void SaveToolPaths(UserDialogs& dialogs, QWidget* parent, const ToolPaths& paths,
                   MessageLog& log) {
  // An exception from writing the file is caught and shown in an error box; it does not reach the
  // caller.
  RunShowingErrors(dialogs, parent, [&] { SavePathsFile(PathsFilePath(), paths, log); });
}

}  // namespace qlr
