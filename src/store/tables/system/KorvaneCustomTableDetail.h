#pragma once

#include "store/Record.h"

namespace korvane {

/// A column of a user-defined extension table.
class KorvaneCustomTableDetail final : public Table
{
    RECORD(KorvaneCustomTableDetail);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, CustomTableMasterId);
    COLUMN(QString, ColumnName);
    COLUMN(QString, ColumnHeader);
    COLUMN(QString, ColumnType);
    COLUMN(QString, ColumnDefault);
    COLUMN(bool, ColumnIndexed);
};

} // namespace korvane
