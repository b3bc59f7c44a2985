/*
 * Declares one element of the export tree. IndentLevel and NodeType are stored, while Indent and
 * NodeIcon are computed from them, so changing the stored value is enough to change the display.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// An element of an XML export tree.
class KorvaneXmlExportNode final : public Table
{
    RECORD(KorvaneXmlExportNode);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, Name);
    COLUMN(int, NodeType);
    COLUMN(int, XmlExportHeaderId);
    COLUMN(int, ChildId);
    COLUMN(int, IndentLevel);
    COLUMN(int, Sequence);
    COLUMN(int, ContentType);
    COLUMN(QString, TableName);
    COLUMN(QString, Value);
    COLUMN(QString, DefaultValue);

    // Not a column of this table: the attributes are rows of their own that carry this node's id
    // in XmlExportNodeId.
    VIRTUAL_FIELD(std::vector<KorvaneXmlExportAttributePtr>, Attributes);

    DERIVED_FIELD(int, Indent);
    DERIVED_FIELD(QString, NodeIcon);
};

} // namespace korvane
