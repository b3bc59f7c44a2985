#pragma once

#include "store/Record.h"

namespace korvane {

/// A time booking from the mobile client.
class KorvaneTimeAccounting final : public Table
{
    RECORD(KorvaneTimeAccounting);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, CreatedByEmployeeId, After("CreatedBy"));
    COLUMN(QString, GuidId, UniqueIndexed);
    COLUMN(QString, KorId);
    COLUMN(LocalTime, StartTime);
    COLUMN(LocalTime, EndTime);
    COLUMN(int, Minutes);
    COLUMN(int, EmployeeId);
    COLUMN(int, CompanyId);
    COLUMN(int, OrderId);
    COLUMN(QString, OrderNumber);
    COLUMN(int, TimeTypeId);
    COLUMN(double, Distance);
    COLUMN(QString, DistanceMeasure);
    COLUMN(bool, Closed);
    COLUMN(int, State);
    COLUMN(bool, handled);
    COLUMN(bool, Running);
    COLUMN(QString, Note);
    COLUMN(QString, SourceCompanyId);
    COLUMN(QString, SourceIdentifier);
    COLUMN(QString, SourceIdentifier2);
    COLUMN(QString, SourceIdentifier3);
    COLUMN(QString, CustomerName);
    COLUMN(QString, FormName);
    COLUMN(QString, CustomInfo, Initial(""));
};

} // namespace korvane
