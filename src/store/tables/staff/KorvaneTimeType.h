#pragma once

#include "store/Record.h"

namespace korvane {

/// A time-booking type.
class KorvaneTimeType final : public Table
{
    RECORD(KorvaneTimeType);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, CompanyId, Header("table_company"));
    COLUMN(QString, Name, Header("table_name"));
    COLUMN(QString, Description, Header("table_description"));
    COLUMN(bool, Active);
    COLUMN(bool, RequiresDrivingDistance);
    COLUMN(QString, SourceCompanyId);
    COLUMN(QString, SourceIdentifier);
    COLUMN(QString, SourceIdentifier2);
    COLUMN(QString, SourceIdentifier3);
    COLUMN(bool, IsUnproductive);
};

} // namespace korvane
