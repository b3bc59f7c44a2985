#pragma once

#include "store/Record.h"

namespace korvane {

/// A related list shown for a registered table.
class KorvaneTableRelations final : public Table
{
    RECORD(KorvaneTableRelations);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(int, TableMainId, Header("Tabellenident"));
    COLUMN(QString, RelationName, Header("Name der Ansicht"));
    COLUMN(QString, RelationTableName, Header("Tabellenname"));
    COLUMN(QString, FieldName, Header("Tabellenfeld"));
    COLUMN(QString, ViewFieldName, Header("Sichtfeld"));
    COLUMN(QString, LayoutDefinition, XmlDocument);
};

} // namespace korvane
