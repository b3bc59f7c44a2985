#pragma once

#include "store/Record.h"

namespace korvane {

/// A dashboard definition.
class KorvaneDashboardMain final : public Table
{
    RECORD(KorvaneDashboardMain);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(QString, DashboardName, Header("Name der Ansicht"));
    COLUMN(QString, DashboardShortName);
    COLUMN(QString, DashboardDescription);
    COLUMN(QString, DashboardTableName);
    COLUMN(int, GridRowCount);
    COLUMN(int, GridColumnCount);
    COLUMN(bool, HomePage);
    COLUMN(QString, AssignedRoles);
};

} // namespace korvane
