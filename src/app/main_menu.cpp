/*
 * Builds the four menus and their items on the main window's menu bar and hands back pointers to
 * them in a MainMenu. Each menu and item gets an object name equal to its field name, so it can
 * also be found by name.
 */
#include "app/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qlr {

namespace {

QMenu* Menu(QMenuBar* bar, const char* name, const char* title) {
  // The menu bar owns the new menu, and the menu owns each action added to it.
  QMenu* menu = bar->addMenu(title);
  menu->setObjectName(name);
  return menu;
}

QAction* Item(QMenu* menu, const char* name, const char* caption) {
  QAction* action = menu->addAction(caption);
  // Without NoRole, Qt's text heuristic may move items captioned like About or Exit into the
  // platform's application menu.
  action->setObjectName(name);
  // Keep every item where it is, whatever its caption.
  action->setMenuRole(QAction::NoRole);
  return action;
}

}  // namespace

// Menus appear on the bar, and items within each menu, in the order of these calls.
MainMenu BuildMainMenu(QMenuBar* bar) {
  MainMenu m;
  m.mnuQuillmere = Menu(bar, "mnuQuillmere", "Quillmere");
  m.mnuPaths = Item(m.mnuQuillmere, "mnuPaths", "Paths");
  m.mnuAbout = Item(m.mnuQuillmere, "mnuAbout", "About");
  m.mnuExit = Item(m.mnuQuillmere, "mnuExit", "Exit");

  m.mnuInput = Menu(bar, "mnuInput", "Input");
  m.mnuReadInputFile = Item(m.mnuInput, "mnuReadInputFile", "Read From File");
  m.mnuSaveInputFile = Item(m.mnuInput, "mnuSaveInputFile", "Save To File");
  m.mnuReset = Item(m.mnuInput, "mnuReset", "Reset");
  m.mnuBatch = Item(m.mnuInput, "mnuBatch", "Batch");

  m.mnuGenerate = Menu(bar, "mnuGenerate", "Generate");
  m.mnuGenerateXPlane = Item(m.mnuGenerate, "mnuGenerateXPlane", "X-Plane");
  m.mnuGenerateAC3D = Item(m.mnuGenerate, "mnuGenerateAC3D", "AC3D");

  m.mnuMessages = Menu(bar, "mnuMessages", "Messages");
  m.mnuShowMessages = Item(m.mnuMessages, "mnuShowMessages", "Show Messages");
  return m;
}

}  // namespace qlr
