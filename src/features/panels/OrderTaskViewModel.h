#pragma once

#include "store/RecordPtrs.h"
#include "store/Table.h"

namespace korvane {

/// Reads and writes the checklist of one order, or the template checklist of one order type.
struct OrderTaskViewModel
{
    enum class Mode { OrderMode, OrderTypeMode };

    Mode mode;
    int ownerId;

    /// For an order or an order type.
    static OrderTaskViewModel Of(const Table& owner);

    Task<Records<KorvaneOrderTask>> OrderTasks() const;
    /// Inserts a "neue Aufgabe".
    Task<KorvaneOrderTaskPtr> AddRecord() const;

    /// Gives the order the tasks of the type, unless it has tasks already.
    static Task<> OrderTypeOfOrderChanged(int orderId, int orderTypeId);
};

} // namespace korvane
