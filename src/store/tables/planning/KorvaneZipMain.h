#pragma once

#include "store/Record.h"

namespace korvane {

/// A zip area: a named set of postcode ranges.
class KorvaneZipMain final : public Table
{
    RECORD(KorvaneZipMain);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(int, CompanyId);
    COLUMN(QString, Name, Header("table_name"), DefaultField);

    VIRTUAL_FIELD(std::vector<KorvaneZipDetailPtr>, korvaneZipDetails);
};

} // namespace korvane
