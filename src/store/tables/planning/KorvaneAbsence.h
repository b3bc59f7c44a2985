#pragma once

#include "store/Record.h"

namespace korvane {

/// A time in which an employee cannot be planned. ReasonId is a position in Generell::GetAbsenceReasons().
class KorvaneAbsence final : public Table
{
    RECORD(KorvaneAbsence);

    COMMON_COLUMNS(NoCaptions, DefaultField);
    COLUMN(int, EmployeeId, Indexed);
    COLUMN(LocalTime, StartDateTime);
    COLUMN(LocalTime, EndDateTime);
    COLUMN(int, ReasonId);
    COLUMN(QString, Note);
    COLUMN(QString, ClientGuid, Indexed);
    COLUMN(bool, ClientGenerated);
    COLUMN(bool, ClientDeleted);
    COLUMN(bool, ClientIsSynchronised);
};

} // namespace korvane
