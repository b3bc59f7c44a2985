#pragma once

#include "store/Record.h"

namespace korvane {

/// A per-user list setting of a page (selected stored filter).
class KorvaneFormSettings final : public Table
{
    RECORD(KorvaneFormSettings);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, UserName);
    COLUMN(QString, FormName);
    COLUMN(int, SelectionListId);
};

} // namespace korvane
