#pragma once

#include "store/Record.h"

namespace korvane {

/// A history entry of an order (state code and note, form file, employee).
class KorvaneOrdersHistory final : public Table
{
    RECORD(KorvaneOrdersHistory);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, OrderId, Indexed);
    COLUMN(int, EmployeeId, Indexed);
    COLUMN(QString, OrderFileName, Indexed);
    COLUMN(QString, State);
    COLUMN(QString, Note);

    DERIVED_FIELD(QString, StateHeader);
};

} // namespace korvane
