#pragma once
// Answers the windows' boxes and choosers in tests, and records every one shown.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "app/user_dialogs.h"

namespace qlr::test {

class FakeDialogs : public UserDialogs {
 public:
  enum class Kind { Message, Error, YesNo, About, OpenFile, SaveFile, SelectFolder };

  struct Shown {
    Kind kind;
    QString title;
    QString text;    // message, question or about text
    QString filter;  // choosers
    QString start;   // choosers
  };

  // Names the choosers give, in turn; an empty name or none left is a cancelled chooser.
  std::deque<QString> chosenNames;
  // Answers to the Yes/No questions, in turn; none left answers No.
  std::deque<bool> yesNoAnswers;

  void ShowMessage(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;
  bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
  void ShowAbout(QWidget* parent, const QString& title, const QString& text) override;
  QString OpenFile(QWidget* parent, const QString& title, const QString& filter,
                   const QString& start) override;
  QString SaveFile(QWidget* parent, const QString& title, const QString& filter) override;
  QString SelectFolder(QWidget* parent, const QString& title, const QString& start) override;

  const std::vector<Shown>& shown() const { return shown_; }
  // The texts of the boxes of one kind, in order.
  QStringList Texts(Kind kind) const;
  // The titles of the boxes and choosers of one kind, in order.
  QStringList Titles(Kind kind) const;
  void clear() { shown_.clear(); }

 private:
  QString NextName();

  std::vector<Shown> shown_;
};

}  // namespace qlr::test
