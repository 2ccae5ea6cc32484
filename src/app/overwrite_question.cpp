/*
 * Asks the Yes/No overwrite question through UserDialogs and returns true for Yes; the input-file
 * save and the log save both use it.
 */
#include "app/overwrite_question.h"

#include "app/user_dialogs.h"

namespace qlr {

bool ConfirmOverwrite(UserDialogs& dialogs, QWidget* parent) {
  return dialogs.AskYesNo(parent, QStringLiteral("Overwrite?"),
                          QStringLiteral("The file you selected already exists.  Overwrite it?"));
}

}  // namespace qlr
