#pragma once

#include "store/Record.h"

namespace korvane {

/// A column of a view export.
class KorvaneExportColumn final : public Table
{
    RECORD(KorvaneExportColumn);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, ExportId, Indexed, Header("Exportnummer"));
    COLUMN(QString, ColumnName, Header("Spaltenname"));
};

} // namespace korvane
