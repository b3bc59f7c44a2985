#pragma once

#include "store/Record.h"

namespace korvane {

/// A log of connections of the older mobile client generation.
class KorvaneP9ConnectProtocoll final : public Table
{
    RECORD(KorvaneP9ConnectProtocoll);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, Ressource, Indexed);
    COLUMN(QString, KorId, Indexed);
    COLUMN(QString, OrderId);
    COLUMN(QString, FormName);
    COLUMN(QString, Action);
    COLUMN(QString, SourceId);
};

} // namespace korvane
