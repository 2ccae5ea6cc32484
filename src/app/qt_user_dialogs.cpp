/*
 * Answers the window's message boxes and file choosers with Qt's own dialogs. The three file
 * choosers share lastFolder_. Each name the user picks passes through Remember, which stores the
 * folder the name lies in. The open and folder choosers start at a given start, or at that folder
 * when none is given; the save chooser always starts at that folder.
 */
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/user_dialogs.h"

namespace qlr {

void QtUserDialogs::ShowMessage(QWidget* parent, const QString& text) {
  // A plain box with no icon and only an OK button, captioned with the application's name.
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                  parent);
  box.exec();
}

void QtUserDialogs::ShowError(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QApplication::applicationName(), text);
}

bool QtUserDialogs::AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  // No is the default answer: a stray Enter must not overwrite a file.
  return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void QtUserDialogs::ShowAbout(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::about(parent, title, text);
}

QString QtUserDialogs::OpenFile(QWidget* parent, const QString& title, const QString& filter,
                                const QString& start) {
  return Remember(QFileDialog::getOpenFileName(parent, title, StartAt(start), filter), false);
}

QString QtUserDialogs::SaveFile(QWidget* parent, const QString& title, const QString& filter) {
  // DontConfirmOverwrite means Qt asks nothing about an existing file; the operation must ask, for
  // example through AskYesNo.
  return Remember(QFileDialog::getSaveFileName(parent, title, lastFolder_, filter, nullptr,
                                               QFileDialog::DontConfirmOverwrite),
                  false);
}

QString QtUserDialogs::SelectFolder(QWidget* parent, const QString& title, const QString& start) {
  return Remember(QFileDialog::getExistingDirectory(parent, title, StartAt(start)), true);
}

QString QtUserDialogs::Remember(const QString& chosen, bool isFolder) {
  // A cancelled chooser returns an empty name, and the folder last used stays as it was.
  if (!chosen.isEmpty()) {
    // A chosen file gives its absolute folder, e.g. /data/a.txt gives /data; a chosen folder is
    // kept as it is.
    lastFolder_ = isFolder ? chosen : QFileInfo(chosen).absolutePath();
  }
  return chosen;
}

QString QtUserDialogs::StartAt(const QString& start) const {
  return start.isEmpty() ? lastFolder_ : start;
}

}  // namespace qlr
