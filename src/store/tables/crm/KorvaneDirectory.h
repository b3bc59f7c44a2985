#pragma once

#include "store/Record.h"

namespace korvane {

/// A document directory definition.
class KorvaneDirectory final : public Table
{
    RECORD(KorvaneDirectory);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(QString, Name, Header("table_name"), DefaultField);
    COLUMN(QString, Directory, Header("table_sourcedirectory"));
    COLUMN(QString, Destination, Header("table_destinationdirectory"));
    COLUMN(QString, Description, Header("table_description"));
};

} // namespace korvane
