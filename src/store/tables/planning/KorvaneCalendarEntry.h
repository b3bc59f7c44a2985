#pragma once

#include "store/Record.h"

namespace korvane {

/// One day of a holiday calendar.
class KorvaneCalendarEntry final : public Table
{
    RECORD(KorvaneCalendarEntry);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, CalendarId, Header("Kalendernummer"));
    COLUMN(LocalTime, CalendarDate, Header("Datum"));
    COLUMN(QString, Name, Header("Name"));
};

} // namespace korvane
