#pragma once

#include "store/Record.h"

namespace korvane {

/// A holiday calendar.
class KorvaneCalendar final : public Table
{
    RECORD(KorvaneCalendar);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(QString, Name, Header("Name"));
    COLUMN(QString, Description, Header("Beschreibung"));

    PICKER_COLUMNS("Name", "Description", "");
};

} // namespace korvane
