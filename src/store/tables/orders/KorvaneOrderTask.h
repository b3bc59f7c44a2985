#pragma once

#include "store/Record.h"

namespace korvane {

/// A checklist task of an order, order type or order item.
class KorvaneOrderTask final : public Table
{
    RECORD(KorvaneOrderTask);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, CompanyId, Indexed);
    COLUMN(int, OrderId, Indexed);
    COLUMN(int, OrderTypeId, Indexed);
    COLUMN(int, OrderItemId, Indexed);
    COLUMN(int, Sequence);
    COLUMN(QString, Position);
    COLUMN(QString, Description1);
    COLUMN(QString, Description2);
    COLUMN(QString, Description3);
    COLUMN(QString, Description4);
    COLUMN(QString, Description5);
    COLUMN(bool, Finished);
};

} // namespace korvane
