#pragma once

#include "core/LocalTime.h"

#include <QStringList>

/// The public holidays of the German federal states.
namespace korvane::HolidayDays {

/// The sixteen states, spelt as `GetHoliday` reads them.
const QStringList& States();

/// The name of the holiday, or the empty text. `date` is a midnight; an unknown state counts as Thüringen.
QString GetHoliday(const QString& state, LocalTime date);

LocalTime GetEasterSunday(int year);

} // namespace korvane::HolidayDays
