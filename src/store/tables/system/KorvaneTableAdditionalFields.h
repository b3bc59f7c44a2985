#pragma once

#include "store/Record.h"

namespace korvane {

/// A user-defined column of a registered table.
class KorvaneTableAdditionalFields final : public Table
{
    RECORD(KorvaneTableAdditionalFields);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, TableMainId);
    COLUMN(QString, ColumnName);
    COLUMN(QString, ColumnHeader);
    COLUMN(QString, ColumnType);
    COLUMN(QString, ColumnDefault);
    COLUMN(bool, ColumnIndexed);
    COLUMN(int, ColumnRow);
    COLUMN(int, ColumnColumn);
};

} // namespace korvane
