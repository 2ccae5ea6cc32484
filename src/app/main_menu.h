/*
 * Pointers to the menus and items made by BuildMainMenu; each stays null until then. The menu bar
 * owns the menus and each menu owns its actions, so the struct owns none.
 */
#pragma once
// The main window's menu bar.

class QAction;
class QMenu;
class QMenuBar;

namespace qlr {

struct MainMenu {
  QMenu* mnuQuillmere = nullptr;
  QAction* mnuPaths = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuExit = nullptr;

  QMenu* mnuInput = nullptr;
  QAction* mnuReadInputFile = nullptr;
  QAction* mnuSaveInputFile = nullptr;
  QAction* mnuReset = nullptr;
  QAction* mnuBatch = nullptr;

  QMenu* mnuGenerate = nullptr;
  QAction* mnuGenerateXPlane = nullptr;
  QAction* mnuGenerateAC3D = nullptr;

  QMenu* mnuMessages = nullptr;
  QAction* mnuShowMessages = nullptr;
};

MainMenu BuildMainMenu(QMenuBar* bar);

}  // namespace qlr
