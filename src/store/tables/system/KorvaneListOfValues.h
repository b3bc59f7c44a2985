#pragma once

#include "store/Record.h"

namespace korvane {

/// An entry of a list of values (pick list) per area and language.
class KorvaneListOfValues final : public Table
{
    RECORD(KorvaneListOfValues);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(QString, Area, Header("Bereich"));
    COLUMN(QString, Code, Header("Schlüssel"));
    COLUMN(QString, LanguageCode, Header("Sprachschlüssel"));
    COLUMN(QString, Value, Header("Wert"));
    COLUMN(int, Sequence, Header("Folge"));
};

} // namespace korvane
