#pragma once

#include "store/Record.h"

namespace korvane {

/// A file attached to an order.
class KorvaneOrderAttachment final : public Table
{
    RECORD(KorvaneOrderAttachment);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, OrderId, Indexed);
    COLUMN(QString, Filename, Header("Dateiname"));
};

} // namespace korvane
