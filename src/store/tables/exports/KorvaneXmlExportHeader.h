#pragma once

#include "store/Record.h"

namespace korvane {

/// An XML export definition.
class KorvaneXmlExportHeader final : public Table
{
    RECORD(KorvaneXmlExportHeader);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, Name);
    COLUMN(QString, TableName);
    COLUMN(QString, TableField);
    COLUMN(QString, RootName);
    COLUMN(QString, DestinationDirectory);
    COLUMN(QString, FilePrefix);

    PICKER_COLUMNS("Name", "TableName", "TableField");
};

} // namespace korvane
