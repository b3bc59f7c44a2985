#pragma once

#include "store/Record.h"

namespace korvane {

/// A translated text.
class KorvaneTranslation final : public Table
{
    RECORD(KorvaneTranslation);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, LanguageCode, Indexed);
    COLUMN(QString, Name, Indexed);
    COLUMN(QString, Value);
    COLUMN(QString, Comment);
};

} // namespace korvane
