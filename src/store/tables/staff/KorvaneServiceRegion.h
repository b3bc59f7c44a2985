#pragma once

#include "store/Record.h"

namespace korvane {

/// A region that groups employees, customers and orders.
class KorvaneServiceRegion final : public Table
{
    RECORD(KorvaneServiceRegion);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(int, CompanyId, Header("table_company"));
    COLUMN(QString, Name, Header("table_name"), DefaultField);
    COLUMN(QString, Description, Header("table_description"));
    COLUMN(QString, SourceCompanyId);
    COLUMN(QString, SourceIdentifier);
    COLUMN(QString, SourceIdentifier2);
    COLUMN(QString, SourceIdentifier3);

    PICKER_COLUMNS("Name", "Description", "");
};

} // namespace korvane
