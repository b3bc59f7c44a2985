#pragma once

#include "store/Record.h"

namespace korvane {

/// What a role may do with one column: 0 hides it, 1 makes it read-only, 2 allows everything.
class KorvaneColumnRights final : public Table
{
    RECORD(KorvaneColumnRights);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, RoleId);
    COLUMN(QString, TableName, Header("Tabellenname"));
    COLUMN(QString, ColumnName, Header("Spaltenname"));
    COLUMN(int, ColumnRight, Initial(2));
};

} // namespace korvane
