#pragma once

#include "store/Record.h"

namespace korvane {

/// A reserved period of an employee.
class KorvaneEmployeeReservation final : public Table
{
    RECORD(KorvaneEmployeeReservation);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, EmployeeId, Indexed);
    COLUMN(LocalTime, StartDate, Indexed);
    COLUMN(LocalTime, EndDate);
    COLUMN(QString, Reason);
    COLUMN(QString, ReasonColor);
};

} // namespace korvane
