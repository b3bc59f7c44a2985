#pragma once

#include "store/Record.h"

namespace korvane {

/// A file attached to a record.
class KorvaneAttachment final : public Table
{
    RECORD(KorvaneAttachment);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(QString, OriginalFilename, Header("Original Dateiname"));
    COLUMN(QString, Filename, Header("Dateiname"));
    COLUMN(QString, FileType, Header("Dateitype"));
    COLUMN(QString, FileExtension, Header("Dateierweiterung"));
    COLUMN(QString, Title, Header("Titel"));
    COLUMN(QString, Description, Header("Beschreibung"));
    COLUMN(QString, ObjectName);
    COLUMN(int, ObjectId);
};

} // namespace korvane
