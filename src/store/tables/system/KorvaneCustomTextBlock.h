#pragma once

#include "store/Record.h"

namespace korvane {

/// A per-company override of a caption on a page.
class KorvaneCustomTextBlock final : public Table
{
    RECORD(KorvaneCustomTextBlock);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(QString, TextBlockTag, Indexed);
    COLUMN(QString, SenderDataContext);
    COLUMN(int, CompanyId);
    COLUMN(QString, TextBlockText);
    COLUMN(QString, OriginalValue);
    COLUMN(bool, TextBlockVisible);
};

} // namespace korvane
