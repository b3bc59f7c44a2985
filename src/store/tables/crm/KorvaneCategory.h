#pragma once

#include "store/Record.h"

namespace korvane {

/// A category defined for a table object.
class KorvaneCategory final : public Table
{
    RECORD(KorvaneCategory);

    COMMON_COLUMNS(LongCaptions, DefaultField);
    COLUMN(int, CompanyId);
    COLUMN(QString, Name, Header("Art"), DefaultField);
    COLUMN(QString, ObjectName, Header("Objekttyp"));

    DERIVED_FIELD(QString, ObjectHeader);
};

} // namespace korvane
