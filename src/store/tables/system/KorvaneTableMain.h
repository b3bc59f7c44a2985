#pragma once

#include "store/Record.h"

namespace korvane {

/// A table that users have registered in order to extend it or to log its changes.
class KorvaneTableMain final : public Table
{
    RECORD(KorvaneTableMain);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(QString, TableObject, Header("Tabellenobjekt"));
    COLUMN(QString, Description, Header("Beschreibung"));
    COLUMN(bool, LogChanges);
};

} // namespace korvane
