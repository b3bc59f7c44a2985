#pragma once

#include "store/Record.h"

namespace korvane {

/// A category value assigned to an object.
class KorvaneCategory2Object final : public Table
{
    RECORD(KorvaneCategory2Object);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, LocalId, Indexed);
    COLUMN(int, CompanyId);
    COLUMN(QString, ObjectName);
    COLUMN(int, ObjectId);
    COLUMN(int, CategoryId);
    COLUMN(int, CategoryValueId);
    COLUMN(QString, CategoryName);
    COLUMN(QString, CategoryValueName);
};

} // namespace korvane
