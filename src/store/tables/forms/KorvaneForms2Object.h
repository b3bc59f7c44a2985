#pragma once

#include "store/Record.h"

namespace korvane {

/// A form assigned to a record.
class KorvaneForms2Object final : public Table
{
    RECORD(KorvaneForms2Object);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(int, FormId, Header("FormId"));
    COLUMN(QString, ObjectName, Header("ObjectName"));
    COLUMN(int, ObjectId, Header("ObjectId"));
};

} // namespace korvane
