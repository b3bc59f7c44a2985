#pragma once

#include "store/Record.h"

namespace korvane {

/// An allowed value of a category.
class KorvaneCategoryValues final : public Table
{
    RECORD(KorvaneCategoryValues);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, CompanyId);
    COLUMN(int, CategoryId);
    COLUMN(QString, Value);
};

} // namespace korvane
