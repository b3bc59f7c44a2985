#pragma once

#include "store/Record.h"

namespace korvane {

/// A stored filter.
class KorvaneFilterMaster final : public Table
{
    RECORD(KorvaneFilterMaster);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, CompanyId);
    COLUMN(bool, IsOrFilter);
    COLUMN(QString, Name);
    COLUMN(QString, Owner);
    COLUMN(QString, TableObject);
    COLUMN(int, DependingFilterId);
    COLUMN(bool, IsAdminFilter);
};

} // namespace korvane
