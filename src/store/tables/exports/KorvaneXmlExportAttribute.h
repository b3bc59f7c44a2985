#pragma once

#include "store/Record.h"

namespace korvane {

/// An attribute of an XML export element.
class KorvaneXmlExportAttribute final : public Table
{
    RECORD(KorvaneXmlExportAttribute);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, AttributeName);
    COLUMN(int, XmlExportNodeId);
    COLUMN(int, Sequence);
    COLUMN(int, ContentType);
    COLUMN(QString, TableName);
    COLUMN(QString, Value);
    COLUMN(QString, DefaultValue);
};

} // namespace korvane
