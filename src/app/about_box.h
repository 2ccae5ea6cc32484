#pragma once
// The About box: the program's name, version and release date.

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace qlr {

class UserDialogs;

// The release date as year/month/day.
inline constexpr std::string_view ReleaseDate = "2017/06/24";

// "2017/06/24" -> "Jun 24, 2017": English month abbreviation, the day without a leading zero,
// the four-digit year. A text that is not such a date is returned unchanged.
std::string FormatReleaseDate(std::string_view yearMonthDay);

QString AboutTitle();
QString AboutText();

void ShowAbout(QWidget* parent, UserDialogs& dialogs);

}  // namespace qlr
