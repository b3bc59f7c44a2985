#pragma once

#include "core/LocalTime.h"

#include <QLocale>

#include <optional>

// Dates and numbers as the user reads and types them: German, whatever the machine's locale.
namespace korvane {

const QLocale& German();

/// "10.07.2018"
QString FormatDate(LocalTime time);
/// "08:30"
QString FormatTime(LocalTime time);
/// "10.07.2018 08:30"
QString FormatDateTime(LocalTime time);
/// "10.07.2018 08:30:00"
QString FormatTimeStamp(LocalTime time);
/// "25:30" for 1530, "-01:30" for -90.
QString FormatMinutes(int minutes);
/// The number with its unit, one or many: "1 Tag", "0 Tage", "1.000 Aufträge".
QString CountOf(qlonglong count, const QString& one, const QString& many);

/// Reads "5.3.2019", "05.03.19" and, for this year, "5.3."; an invalid date when the text is none.
QDate ParseDate(QStringView text);
/// Reads "8", "8:30", "8.30" and "0830"; an invalid time when the text is none.
QTime ParseTime(QStringView text);

/// The shortest text that reads back as the same number, without groups: "1234,5".
QString FormatNumber(double value);
/// "1.234,50"
QString FormatNumber(double value, int decimals);
/// By a pattern of digit places, without groups: "#" where a digit may stand, "0" where one always does, "." for the
/// comma; halves round to even. "#####" gives "1235" for 1234.6, "1234" for 1234.5 and nothing for 0; "0#.##" gives
/// "07,5" for 7.5; "##.##" gives "51" for 51.
QString FormatPattern(double value, QStringView pattern);
/// Reads "1234,5", "1.234,5" and "1234.5".
std::optional<double> ParseNumber(QStringView text);

/// Orders texts as a German reader expects, ignoring case. Negative, zero or positive.
int CompareGerman(QStringView left, QStringView right);

} // namespace korvane
