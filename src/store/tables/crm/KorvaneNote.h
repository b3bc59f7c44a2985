#pragma once

#include "store/Record.h"

namespace korvane {

/// A free-text note, linked to records through KorvaneObjectJoin.
class KorvaneNote final : public Table
{
    RECORD(KorvaneNote);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(QString, Content, Header("Inhalt"), Length(2000));
};

} // namespace korvane
