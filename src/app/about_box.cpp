/*
 * Formats the release date and shows the About box through the dialog service. FormatReleaseDate
 * checks and rewrites the date, AboutText puts it after the name and version, and ShowAbout hands
 * title and text to UserDialogs.
 */
#include "app/about_box.h"

#include <array>
#include <charconv>

#include "app/user_dialogs.h"
#include "project/numbers.h"

namespace qlr {

namespace {

constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Succeeds only when the whole text is digits that fit in an int; "1a", " 1" or an empty text
// fail.
bool ReadNumber(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string FormatReleaseDate(std::string_view date) {
  int year = 0;
  int month = 0;
  int day = 0;
  // The day is checked only against 1 to 31, not against the month, so "2017/02/31" gives "Feb 31,
  // 2017".
  if (date.size() != 10 || date[4] != '/' || date[7] != '/' || !ReadNumber(date.substr(0, 4), year) ||
      !ReadNumber(date.substr(5, 2), month) || !ReadNumber(date.substr(8, 2), day) || month < 1 ||
      month > 12 || day < 1 || day > 31) {
    return std::string(date);
  }
  // For example, "2017/01/05" reads month 1 and day 5, giving MonthNames[0] and "Jan 5, 2017".
  return std::string(MonthNames[static_cast<std::size_t>(month - 1)]) + " " +
         std::to_string(day) + ", " + std::to_string(year);
}

QString AboutTitle() { return QStringLiteral("About Quillmere"); }

QString AboutText() {
  return QString::fromStdString("Quillmere\nVersion " + GetVersion() + "\nReleased " +
                                FormatReleaseDate(ReleaseDate));
}

void ShowAbout(QWidget* parent, UserDialogs& dialogs) {
  dialogs.ShowAbout(parent, AboutTitle(), AboutText());
}

}  // namespace qlr
