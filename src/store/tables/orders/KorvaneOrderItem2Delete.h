#pragma once

#include "store/Record.h"

namespace korvane {

/// A tombstone that tells the mobile devices to drop their copy of a deleted order item.
class KorvaneOrderItem2Delete final : public Table
{
    RECORD(KorvaneOrderItem2Delete);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, OrderId, Indexed);
    COLUMN(int, OrderItemId, Indexed);
    COLUMN(QString, KorId, Indexed);
};

} // namespace korvane
