#pragma once

#include "store/Record.h"

namespace korvane {

/// A document directory assigned to a record.
class KorvaneDirectory2Object final : public Table
{
    RECORD(KorvaneDirectory2Object);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(int, DirectoryId, Header("DirectoryId"));
    COLUMN(QString, ObjectName, Header("ObjectName"));
    COLUMN(int, ObjectId, Header("ObjectId"));
};

} // namespace korvane
