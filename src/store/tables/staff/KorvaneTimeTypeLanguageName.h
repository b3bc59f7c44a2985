#pragma once

#include "store/Record.h"

namespace korvane {

/// A translated name of a time type.
class KorvaneTimeTypeLanguageName final : public Table
{
    RECORD(KorvaneTimeTypeLanguageName);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, TimeTypeId);
    COLUMN(QString, LanguageCode);
    COLUMN(QString, Name);
};

} // namespace korvane
