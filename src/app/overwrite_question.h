#pragma once
// The question asked before a file the user chose is overwritten.

#include <QString>

class QWidget;

namespace qlr {

class UserDialogs;

// "Overwrite?" / "The file you selected already exists.  Overwrite it?" with Yes and No; true
// for Yes.
bool ConfirmOverwrite(UserDialogs& dialogs, QWidget* parent);

}  // namespace qlr
