#include "support/fake_dialogs.h"

namespace qlr::test {

void FakeDialogs::ShowMessage(QWidget*, const QString& text) {
  // Messages and errors have no title, so only the text is kept.
  shown_.push_back({Kind::Message, {}, text, {}, {}});
}

void FakeDialogs::ShowError(QWidget*, const QString& text) {
  shown_.push_back({Kind::Error, {}, text, {}, {}});
}

bool FakeDialogs::AskYesNo(QWidget*, const QString& title, const QString& text) {
  shown_.push_back({Kind::YesNo, title, text, {}, {}});
  // The question is recorded before the queue is read, so it shows up in shown_ even when the
  // answer is the default No.
  if (yesNoAnswers.empty()) return false;
  const bool answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

void FakeDialogs::ShowAbout(QWidget*, const QString& title, const QString& text) {
  shown_.push_back({Kind::About, title, text, {}, {}});
}

QString FakeDialogs::OpenFile(QWidget*, const QString& title, const QString& filter,
                              const QString& start) {
  // Choosers have no body text, so text stays empty; filter and start are kept for checks on them.
  shown_.push_back({Kind::OpenFile, title, {}, filter, start});
  return NextName();
}

QString FakeDialogs::SaveFile(QWidget*, const QString& title, const QString& filter) {
  shown_.push_back({Kind::SaveFile, title, {}, filter, {}});
  return NextName();
}

QString FakeDialogs::SelectFolder(QWidget*, const QString& title, const QString& start) {
  shown_.push_back({Kind::SelectFolder, title, {}, {}, start});
  return NextName();
}

QString FakeDialogs::NextName() {
  // An empty queue returns an empty name, which callers treat the same as a cancelled chooser.
  if (chosenNames.empty()) return {};
  QString name = chosenNames.front();
  chosenNames.pop_front();
  return name;
}

// Chooser entries add an empty string here, one per chooser of that kind.
QStringList FakeDialogs::Texts(Kind kind) const {
  QStringList texts;
  for (const Shown& s : shown_) {
    if (s.kind == kind) texts << s.text;
  }
  return texts;
}

// For Message and Error entries this adds an empty title per box, so the size still counts the
// boxes.
QStringList FakeDialogs::Titles(Kind kind) const {
  QStringList titles;
  for (const Shown& s : shown_) {
    if (s.kind == kind) titles << s.title;
  }
  return titles;
}

}  // namespace qlr::test
