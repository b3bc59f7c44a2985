#pragma once

#include "store/Record.h"

namespace korvane {

/// A text resource in twelve languages.
class KorvaneLanguageResource final : public Table
{
    RECORD(KorvaneLanguageResource);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, ResourceKey, Indexed);
    COLUMN(QString, Comment);
    COLUMN(QString, Value_de);
    COLUMN(QString, Value_da);
    COLUMN(QString, Value_nl);
    COLUMN(QString, Value_en);
    COLUMN(QString, Value_fi);
    COLUMN(QString, Value_fr);
    COLUMN(QString, Value_it);
    COLUMN(QString, Value_no);
    COLUMN(QString, Value_pl);
    COLUMN(QString, Value_pt);
    COLUMN(QString, Value_es);
    COLUMN(QString, Value_sv);
};

} // namespace korvane
