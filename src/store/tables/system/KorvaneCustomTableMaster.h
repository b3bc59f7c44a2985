#pragma once

#include "store/Record.h"

namespace korvane {

/// A user-defined extension table of a table object.
class KorvaneCustomTableMaster final : public Table
{
    RECORD(KorvaneCustomTableMaster);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, TableObject);
    COLUMN(QString, ExtensionTableName);
};

} // namespace korvane
