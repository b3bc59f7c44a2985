#pragma once

#include "store/Record.h"

namespace korvane {

/// A range of postcodes within a zip area. The bounds are compared as text.
class KorvaneZipDetail final : public Table
{
    RECORD(KorvaneZipDetail);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(int, CompanyId);
    COLUMN(int, ZipMainId);
    COLUMN(QString, RangeStart);
    COLUMN(QString, RangeEnd);
};

} // namespace korvane
