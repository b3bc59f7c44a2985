#pragma once

#include "store/Record.h"

namespace korvane {

/// A condition or sort item of a stored filter.
class KorvaneFilterDetail final : public Table
{
    RECORD(KorvaneFilterDetail);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, FilterMasterId);
    COLUMN(QString, FieldName);
    COLUMN(QString, FieldHeader);
    COLUMN(QString, CompareName);
    COLUMN(QString, CompareHeader);
    COLUMN(QString, Value);
    COLUMN(QString, Sort);
    COLUMN(bool, IsSortItem);
};

} // namespace korvane
