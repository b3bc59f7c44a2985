/*
 * Declares the top record of an XML export: source table and key field, root name, target
 * directory and file prefix. KorvaneXmlExportNode rows refer to it through XmlExportHeaderId.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// An XML export definition.
class KorvaneXmlExportHeader final : public Table
{
    RECORD(KorvaneXmlExportHeader);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, Name, Header("Name"), DefaultField);
    COLUMN(QString, TableName, Header("Tabelle"), DefaultField);
    COLUMN(QString, TableField, Header("Schlüsselfeld"), DefaultField);
    COLUMN(QString, RootName);
    COLUMN(QString, DestinationDirectory);
    COLUMN(QString, FilePrefix);

    // Columns are given as text here, so a renamed column has to be renamed in this list too.
    PICKER_COLUMNS("Name", "TableName", "TableField");
};

} // namespace korvane
