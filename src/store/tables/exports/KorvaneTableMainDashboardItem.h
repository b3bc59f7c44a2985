/*
 * Declares one dashboard entry as a plain record: the dashboard it refers to, how many rows and
 * columns it spans, and the names of the fields for its category and numerical axes.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// A chart item of a registered table's dashboard.
class KorvaneTableMainDashboardItem final : public Table
{
    RECORD(KorvaneTableMainDashboardItem);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(int, DashboardMainId, Header("Tabellenident"));
    COLUMN(QString, ContentName, Header("Name der Ansicht"));
    COLUMN(int, RowSpan);
    COLUMN(int, ColumnSpan);
    COLUMN(QString, FieldName);
    COLUMN(QString, ViewFieldName);
    COLUMN(QString, RelationTableName);
    COLUMN(QString, FieldCategoryAxis);
    COLUMN(QString, FieldNumericalAxis);
};

} // namespace korvane
